// What every way of changing what others see of a player keeps to: the display name, its paid changes, and the avatar.
#pragma once

#include <QString>

#include <optional>

namespace devserver {

struct Account;

inline constexpr qsizetype longestDisplayName = 24;
// Of the name and of the unique id, each; later ones cost As.
inline constexpr int freeChanges = 2;

// How often the player has changed that ("name", "unique_id").
int changesOf(const Account& account, const QString& what);
// The As that were charged for one more change; nothing when the player has too few.
std::optional<qint64> payForChange(Account& account, const QString& what);

// Empty when a player may be called so; else "invalid" or "inappropriate". The name is taken simplified.
QString objectionToDisplayName(const QString& name);
// Charges for the change, if it is one, and renames. Nothing when the player has too few As; the name must have passed
// objectionToDisplayName().
std::optional<qint64> rename(Account& account, const QString& name);

// One of the free avatars, or one that the player has bought.
bool mayWear(const Account& account, const QString& avatarId);

} // namespace devserver
