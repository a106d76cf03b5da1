/*
 * Builds the ShopGood that a tile or dialog shows, from a shop item or from a free reward. For an
 * item, small helpers each work out one field from its kind. Texts and times are fixed at the
 * moment of the call, so a good has to be built again for its remaining time to move on, as
 * PurchaseViewModel::good() does.
 */
#include "features/shop/shop_good.h"

#include "core/text/formats.h"
#include "features/shop/shop_texts.h"
#include "services/rewards/free_reward_service.h"
#include "services/shop/card_deck_catalog.h"
#include "services/shop/shop_entitlements_service.h"
#include "services/shop/shop_item.h"
#include "services/vip/vip_subscription_service.h"
#include "widgets/text/common_texts.h"
#include "widgets/theme/app_assets.h"

namespace {

using enum ShopItemKind;

QString number(qint64 value)
{
    return formatWithThousandsSeparator(value);
}

// Tables and avatars are told apart by the number that ends their id.
QString numberIn(const QString& id)
{
    // Takes what follows the last hyphen: "table-07" gives 7. An ending that is not a number gives
    // 0.
    return number(id.section('-', -1).toInt());
}

QString titleOf(const ShopItem& item)
{
    switch (item.kind) {
    case coins:
        return CommonTexts::coinsCount(item.amount);
    case as:
        return ShopTexts::as(number(item.amount));
    case cardDeck:
        // A deck on sale must be in the catalogue: value() throws when the lookup finds nothing.
        return CardDeckCatalog::byId(item.grantId).value().name();
    case gameTable:
        return ShopTexts::table(numberIn(item.grantId));
    case avatar:
        return ShopTexts::avatar(numberIn(item.grantId));
    case speedPack:
        return ShopTexts::speedPack(localeOf(currentLanguage()).toString(item.multiplier));
    case vip:
        break;
    }
    return CommonTexts::vipSubscription();
}

QString durationOf(const ShopItem& item)
{
    // Hours go before days, so an item with both shows its hours. One day has its own text because
    // the text for days has no singular. An item with neither gets an empty detail.
    if (item.hours > 0)
        return ShopTexts::hours(item.hours);
    if (item.days == 1)
        return ShopTexts::oneDay();
    return item.days > 0 ? ShopTexts::days(number(item.days)) : QString();
}

QString pictureOf(const ShopItem& item)
{
    // The picture of a speed pack depends on the current language as well as on the pack.
    if (item.kind == speedPack)
        return AppAssets::shopSpeedImageFor(item.grantId, languageCodes.nameOf(currentLanguage()));
    return item.kind == vip ? "assets/images/shop/vip.png" : item.pictureAsset();
}

std::optional<QDateTime> heldUntil(const ShopItem& item)
{
    if (item.kind == cardDeck)
        return CardDeckSubscriptionService::activeUntil(item.grantId);
    if (item.kind == gameTable)
        return GameTableSubscriptionService::activeUntil(item.grantId);
    // Checked first, because the subscription is dereferenced on the next line.
    if (item.kind == vip && VipSubscriptionService::isActive())
        return VipSubscriptionService::subscription().value()->expiresAt;
    // Compares ids, so a running pack marks only its own tile and not those of the other packs.
    if (const auto pack = SpeedPackService::active(); pack && pack->id == item.grantId)
        return pack->expiresAt;
    return std::nullopt;
}

} // namespace

ShopGood ShopGood::of(const ShopItem& item)
{
    ShopGood good{.id = item.id, .title = titleOf(item), .detail = durationOf(item), .picture = pictureOf(item)};
    // An owned avatar cannot be bought again: it leaves here without price or currency icon, and
    // its button is off.
    if (item.kind == avatar && ProfileAvatarOwnershipService::isOwned(item.grantId)) {
        good.action = ShopTexts::owned();
        good.available = false;
        return good;
    }
    good.currencyIcon = item.currency == Currency::as ? "assets/images/icons/as.png" : "assets/images/icons/coin.png";
    good.action = number(item.price);
    if (item.isOnOffer())
        good.regularPrice = number(item.regularPrice);
    // Only adds the time left; the good stays available, so a deck or table still held can be
    // bought again.
    if (const auto end = heldUntil(item))
        good.mark = timeLeftUntil(*end);
    return good;
}

ShopGood ShopGood::of(FreeRewardKind kind)
{
    // While there is a wait, the button shows the time left instead of the invitation. Whether it
    // can be pressed comes from the service's own flag and not from the wait. A reward of no coins
    // leaves the detail empty.
    const auto& reward = FreeRewardService::state(kind).value();
    const bool daily = kind == FreeRewardKind::daily;
    const auto invitation = daily ? ShopTexts::claim() : CommonTexts::watchVideo();
    return {.id = daily ? "daily-reward" : "video-reward",
            .title = daily ? ShopTexts::dailyReward() : ShopTexts::videoReward(),
            .detail = reward.coins > 0 ? CommonTexts::coinsCount(reward.coins) : QString(),
            .picture = daily ? "assets/images/shop/daily_reward.png" : "assets/images/shop/video_reward.png",
            .action = reward.wait > 0s ? formatRemainingDuration(reward.wait) : invitation,
            .available = reward.available};
}

QString timeLeftUntil(const QDateTime& end)
{
    // Gives the wording for subscriptions; offerCountdown() gives a running clock for the same
    // kind of span.
    return SubscriptionRemainingFormatter::format(timeBetween(Clock::now(), end));
}

QString offerCountdown(const QDateTime& end)
{
    return ShopTexts::endsIn(formatRemainingDuration(timeBetween(Clock::now(), end)));
}
