/*
 * Reads shop items and personal offers from JSON, and works out each item's tab and picture.
 * fromJson() throws a JsonError for an item that lacks a required field, names an unknown kind or
 * currency, has a negative price, or has no picture although its kind needs one. What it returns
 * can therefore be shown without further checks of these.
 */
#include "services/shop/shop_item.h"

#include "core/async/clock.h"
#include "services/profile/profile_avatar_catalog.h"
#include "services/shop/card_deck_catalog.h"
#include "services/tables/period_game_table_style.h"

namespace {

constexpr auto kindNames =
    enumNames<ShopItemKind>("coins", "as", "card_deck", "game_table", "avatar", "speed_pack", "vip");
constexpr auto currencyNames = enumNames<Currency>("coins", "as");
constexpr int packTiers = 4;

template <class T>
T known(const std::optional<T>& value)
{
    // Turns an absent value into the same kind of error as a missing field, so callers have one
    // failure to handle.
    if (!value)
        throw JsonError("a shop item names something unknown");
    return *value;
}

} // namespace

ShopItem ShopItem::fromJson(const Json& json)
{
    // Read ahead of the rest because it also serves as the grant id when the reply gives none.
    const auto id = json["id"].required<QString>();
    const ShopItem item{
        .id = id,
        .kind = known(kindNames.parse(json["kind"].text())),
        .price = json["price"].required<qint64>(),
        .regularPrice = json["regular_price"].valueOr<qint64>(0),
        .currency = known(currencyNames.parse(json["currency"].text())),
        .grantId = json["grant_id"].valueOr(id),
        .amount = json["amount"].valueOr<qint64>(0),
        .days = json["days"].valueOr(0),
        .hours = json["hours"].valueOr(0),
        .multiplier = json["multiplier"].valueOr(1.0),
        .tier = std::clamp(json["tier"].valueOr(1), 1, packTiers),
    };
    // Checked once the item is built, since pictureAsset() reads its kind, tier and grant id.
    // Speed packs and VIP have no picture here, so an empty path is no fault in them.
    const bool needsPicture = item.kind != ShopItemKind::speedPack && item.kind != ShopItemKind::vip;
    if (item.price < 0 || (needsPicture && item.pictureAsset().isEmpty()))
        throw JsonError("a shop item cannot be shown");
    return item;
}

ShopCategory ShopItem::category() const
{
    using enum ShopCategory;
    // Indexed by the kind's numeric value, so the order must follow ShopItemKind; a kind added
    // there needs a category here, or at() throws. The last two, speed packs and VIP, share the
    // equipment tab.
    constexpr std::array ofKind{coins, asPacks, cards, gameTables, profilePictures, equipment, equipment};
    return isOnOffer() ? offers : ofKind.at(static_cast<std::size_t>(kind));
}

QString ShopItem::pictureAsset() const
{
    // The name comes from the kind and the tier, which fromJson() clamps to 1 to 4: a coin pack
    // sent with tier 9 gets "coins_4.png".
    if (kind == ShopItemKind::coins || kind == ShopItemKind::as)
        return QString("assets/images/shop/%1_%2.png").arg(kindNames.nameOf(kind)).arg(tier);
    // The kind is tested as well as the id, so an item of another kind whose grant id happens to
    // match a deck does not get its picture.
    if (const auto deck = CardDeckCatalog::byId(grantId); deck && kind == ShopItemKind::cardDeck)
        return deck->backAsset();
    if (const auto table = PeriodGameTablesData::byOwnershipId(grantId); table && kind == ShopItemKind::gameTable)
        return table->tableAsset();
    if (const auto avatar = ProfileAvatarCatalog::byId(grantId); avatar && kind == ShopItemKind::avatar)
        return avatar->assetPath;
    // Reached by kinds without a picture and by ids that the client's catalogues do not know;
    // fromJson() rejects the latter.
    return {};
}

ShopPersonalOffer ShopPersonalOffer::fromJson(const Json& json)
{
    // The expiry is required: an offer without a readable time throws, just as a bad item does.
    return {ShopItem::fromJson(json), known(json["expires_at"].time())};
}

bool ShopPersonalOffer::isActive() const
{
    // Strictly before, so the offer has already ended at the very moment of expiry.
    return Clock::now() < expiresAt;
}
