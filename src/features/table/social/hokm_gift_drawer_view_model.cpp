/*
 * Offers the gifts and answers with the chosen one, unless the match's cap or the day's quota
 * forbids it. The cap is settled when the drawer is made, while the quota is fetched after that
 * and can block a drawer that is already open.
 */
#include "features/table/social/hokm_gift_drawer_view_model.h"

#include "features/table/social/gift_texts.h"
#include "services/vip/vip_subscription_service.h"

namespace {

// The limit that GiftTexts::matchLimit states in words.
constexpr int giftsPerMatch = 4;
constexpr Milliseconds slide = 260ms;

} // namespace

HokmGiftDrawerViewModel::HokmGiftDrawerViewModel(int giftsSentThisMatch)
    : ScreenViewModel({.view = "Table/HokmGiftDrawer",
                       .kind = ScreenOptions::Kind::dialog,
                       .veil = 0.55,
                       .entry = slide,
                       .exit = slide,
                       .fades = false})
    , m_isFree(VipSubscriptionService::isActive())
    , m_matchCapReached(giftsSentThisMatch >= giftsPerMatch)
{
    // `closing` is announced through changed(), so the stage has to be followed for the view to
    // hear of it.
    follow(stage());
    fetchQuota();
}

Task<> HokmGiftDrawerViewModel::fetchQuota()
{
    // A failed fetch leaves m_quota as it was made.
    if (const auto quota = co_await GiftQuota::fetch())
        update(m_quota, *quota);
}

int HokmGiftDrawerViewModel::slideDuration()
{
    return static_cast<int>(slide.count());
}

QVariantList HokmGiftDrawerViewModel::gifts()
{
    QVariantList tiles;
    for (const auto& gift : HokmGiftsData::all())
        tiles << QVariantMap{{"id", gift.id}, {"emoji", gift.emoji}, {"price", gift.price}};
    return tiles;
}

QString HokmGiftDrawerViewModel::blockedReason() const
{
    // The match's cap comes first: when both limits are reached, only it is named.
    if (m_matchCapReached)
        return GiftTexts::matchLimit();
    return m_quota.dailyBlocked
        ? GiftTexts::dailyQuotaResetsIn(m_quota.hoursUntilReset(), QString::number(m_quota.hoursUntilReset()))
        : QString();
}

void HokmGiftDrawerViewModel::choose(const QString& giftId, QPointF tileCentre)
{
    // An unknown id or a blocked drawer makes the tap do nothing, and the drawer stays open.
    if (const auto* gift = HokmGiftsData::byId(giftId); gift && blockedReason().isEmpty())
        finish(HokmGiftSelection{*gift, tileCentre});
}
