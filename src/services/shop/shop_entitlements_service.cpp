/*
 * Stores what the server says the player owns in the preferences and answers ownership questions
 * from there. applyFromJson() writes avatars, subscriptions and the speed pack, then notifies
 * once. Goods held for a time are stored with their expiry and compared with the clock at each
 * query, so they run out without any further message.
 */
#include "services/shop/shop_entitlements_service.h"

#include "core/async/clock.h"
#include "core/data/preferences.h"
#include "core/process_wide.h"

namespace {

const PreferenceKey<QStringList> ownedAvatarsKey{"profile_avatar_owned_ids"};
const PreferenceKey<QString> speedPackIdKey{"speed_pack_active_id"};
const PreferenceKey<qint64> speedPackExpiryKey{"speed_pack_expiry_ms"};
const PreferenceKey<double> speedPackMultiplierKey{"speed_pack_multiplier"};

struct State {
    Event<> changed;
};

PreferenceKey<qint64> expiryKey(SubscriptionKind kind, const QString& id)
{
    // The kind is part of the key, so a deck and a table with the same id do not collide: the deck
    // "card-deck-lapis" is kept under "card_deck_sub_expiry_card-deck-lapis".
    return {(kind == SubscriptionKind::cardDeck ? "card_deck_sub_expiry_" : "game_table_sub_expiry_") + id};
}

std::optional<QDateTime> futureTime(const PreferenceKey<qint64>& key)
{
    // A key that was never stored reads as 0, the start of 1970, and so counts as run out.
    const auto time = QDateTime::fromMSecsSinceEpoch(Preferences::get(key).value_or(0), Qt::UTC);
    return Clock::now() < time ? std::optional(time) : std::nullopt;
}

void storeAvatars(const Json& owned)
{
    QStringList ids;
    for (const auto entry : owned.raw().toArray()) {
        // These two ids are kept out of the list, so isOwned() answers false for them.
        if (entry.isString() && entry != "avatar-man" && entry != "avatar-woman")
            ids << entry.toString();
    }
    ids.sort();
    // Replaces the whole list: an avatar that the reply no longer names stops being owned. Sorting
    // makes the stored list independent of the reply's order.
    Preferences::set(ownedAvatarsKey, ids);
}

void storeSubscriptions(SubscriptionKind kind, const Json& expiries)
{
    for (const auto& [id, value] : expiries.embeddedObject().members()) {
        // Only the ids named with a readable time are written. Others keep their stored expiry and
        // end when it passes.
        if (const auto expiry = value.time())
            Preferences::set(expiryKey(kind, id), expiry->toMSecsSinceEpoch());
    }
}

void storeSpeedPack(const Json& pack)
{
    const auto id = pack["pack_id"].raw().toString();
    const auto multiplier = pack["multiplier"].raw().toDouble();
    // There are three cases: a complete pack replaces the stored one, an empty or missing object
    // removes it, and a pack with some part missing or unusable leaves the stored one as it is.
    if (const auto expiry = pack["expires_at"].time(); expiry && !id.isEmpty() && multiplier > 0) {
        Preferences::set(speedPackIdKey, id);
        Preferences::set(speedPackExpiryKey, expiry->toMSecsSinceEpoch());
        Preferences::set(speedPackMultiplierKey, multiplier);
    } else if (pack.raw().toObject().isEmpty()) {
        Preferences::remove(speedPackIdKey);
        Preferences::remove(speedPackExpiryKey);
        Preferences::remove(speedPackMultiplierKey);
    }
}

} // namespace

void ShopEntitlementsService::applyFromJson(const Json& entitlements)
{
    const auto owned = entitlements.embeddedObject();
    if (owned.members().empty())
        return;
    storeAvatars(owned["owned_avatars"]);
    storeSubscriptions(SubscriptionKind::cardDeck, owned["deck_subscriptions"]);
    storeSubscriptions(SubscriptionKind::gameTable, owned["table_subscriptions"]);
    storeSpeedPack(owned["speed_pack"]);
    // Comes after all the writes, so that listeners who query at once see the new state as a
    // whole.
    processWide<State>().changed.notify();
}

const Event<>& ShopEntitlementsService::changed()
{
    return processWide<State>().changed;
}

bool ProfileAvatarOwnershipService::isOwned(const QString& avatarId)
{
    return Preferences::get(ownedAvatarsKey).value_or(QStringList()).contains(avatarId);
}

template <SubscriptionKind kind>
std::optional<QDateTime> SubscriptionService<kind>::activeUntil(const QString& id)
{
    return futureTime(expiryKey(kind, id));
}

// The member's definition is in this source file, so both kinds have to be instantiated here for
// other files to link against them.
template struct SubscriptionService<SubscriptionKind::cardDeck>;
template struct SubscriptionService<SubscriptionKind::gameTable>;

std::optional<SpeedPack> SpeedPackService::active()
{
    const auto id = Preferences::get(speedPackIdKey);
    const auto expiry = futureTime(speedPackExpiryKey);
    if (!id || !expiry)
        return std::nullopt;
    // A missing multiplier counts as 1, which leaves experience unchanged.
    return SpeedPack{*id, Preferences::get(speedPackMultiplierKey).value_or(1), *expiry};
}
