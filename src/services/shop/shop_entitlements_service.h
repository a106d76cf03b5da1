// What the player owns of the shop's goods, as the server last reported it.
#pragma once

#include "core/async/event.h"
#include "core/data/json.h"

namespace ShopEntitlementsService {

// A missing or empty object changes nothing.
void applyFromJson(const Json& entitlements);
const Event<>& changed();

} // namespace ShopEntitlementsService

namespace ProfileAvatarOwnershipService {

// Of the avatars that are sold.
bool isOwned(const QString& avatarId);

} // namespace ProfileAvatarOwnershipService

// Decks and table designs are held for a time.
enum class SubscriptionKind { cardDeck, gameTable };

template <SubscriptionKind>
struct SubscriptionService {
    // Nothing when it has run out.
    static std::optional<QDateTime> activeUntil(const QString& id);
    static bool isActive(const QString& id) { return activeUntil(id).has_value(); }
};

using CardDeckSubscriptionService = SubscriptionService<SubscriptionKind::cardDeck>;
using GameTableSubscriptionService = SubscriptionService<SubscriptionKind::gameTable>;

// For a time, it multiplies the experience that a match brings.
struct SpeedPack {
    QString id;
    double multiplier = 1;
    QDateTime expiresAt;
};

namespace SpeedPackService {

std::optional<SpeedPack> active();

} // namespace SpeedPackService
