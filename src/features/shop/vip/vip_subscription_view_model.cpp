/*
 * Lists the catalogue's VIP items as plans and tells how long a running subscription lasts. A
 * catalogue change rebuilds the plans, while the one-second timer only emits changed so that
 * timeLeft is worked out afresh. Loading forces a catalogue sync, whose result reaches the list
 * through the watch on the items.
 */
#include "features/shop/vip/vip_subscription_view_model.h"

#include "features/shop/purchase/purchase_view_model.h"
#include "services/navigation/navigator.h"
#include "services/shop/shop_catalog_service.h"
#include "services/vip/vip_subscription_service.h"

VipSubscriptionViewModel::VipSubscriptionViewModel()
    : ScreenViewModel({.view = "Shop/VipSubscriptionDialog", .kind = ScreenOptions::Kind::dialog, .veil = 0.78})
{
    follow(VipSubscriptionService::subscription());
    watch(ShopCatalogService::items(), [this] { listPlans(); });
    m_countdown.startRepeating(1s, [this] { Q_EMIT changed(); });
    listPlans();
    load();
}

QString VipSubscriptionViewModel::timeLeft() const
{
    const auto& period = VipSubscriptionService::subscription().value();
    return period && period->isActive() ? timeLeftUntil(period->expiresAt) : QString();
}

void VipSubscriptionViewModel::choose(const QString& planId)
{
    const auto& items = ShopCatalogService::items().value();
    // An id that has left the catalogue since the plans were listed opens nothing.
    if (const auto plan = std::ranges::find(items, planId, &ShopItem::id); plan != items.end())
        Navigator::show<PurchaseViewModel>(*plan);
}

void VipSubscriptionViewModel::listPlans()
{
    std::vector<ShopGood> plans;
    for (const auto& item : ShopCatalogService::items().value()) {
        if (item.kind != ShopItemKind::vip)
            continue;
        // The dialog itself names the goods and the time that is left.
        auto& plan = plans.emplace_back(ShopGood::of(item));
        // Moves the detail up to the title and leaves the detail empty, so the same words don't
        // appear twice.
        plan.title = std::exchange(plan.detail, {});
        plan.mark.clear();
    }
    m_plans.replace(std::move(plans));
}

Task<> VipSubscriptionViewModel::load()
{
    update(m_loading, true);
    co_await ShopCatalogService::syncFromServer({.force = true});
    update(m_loading, false);
}
