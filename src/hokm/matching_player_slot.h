// A place in a matchmaking lobby, and the players that such places give the table before the server names them.
#pragma once

#include "hokm/hokm_player.h"

#include <QList>

enum class MatchingPlayerRole { you, opponent, partner };

inline constexpr auto matchingRoleNames = enumNames<MatchingPlayerRole>("you", "opponent", "partner");

// "Your partner"
QString label(MatchingPlayerRole role);

struct MatchingPlayerSlot {
    MatchingPlayerRole role = MatchingPlayerRole::opponent;
    // A text that is not known is empty.
    QString name;
    QString avatarAsset;
    std::optional<int> level;
    std::optional<qint64> coins;
    std::optional<qint64> cups;
    QString userId;
    bool isVip = false;
    bool isFound = false;
    bool isBot = false;

    bool operator==(const MatchingPlayerSlot&) const = default;
};

using MatchingSlots = QList<MatchingPlayerSlot>;

namespace MatchingPlayersData {

// One player for each seat, in seat order. Placeholders stand in for slots that are missing.
QList<HokmPlayer> fromMatchingSlots(const MatchingSlots& matched, bool isThreePlayer);

} // namespace MatchingPlayersData
