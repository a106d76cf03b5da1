/*
 * Merges free rewards, personal offers and catalogue items into one list for the selected
 * category. The constructor watches the services and the language, and each change, like the
 * one-second timer, runs restock, which rebuilds the list and emits changed. Tab choices and
 * navigation requests meet in selectCategory. A chosen good comes back as an id, which is looked
 * up in the sources again.
 */
#include "features/shop/shop_view_model.h"

#include "features/shop/purchase/purchase_view_model.h"
#include "features/shop/rewards/claim_free_reward.h"
#include "features/shop/shop_texts.h"
#include "services/navigation/navigator.h"
#include "services/rewards/free_reward_service.h"
#include "services/shop/shop_catalog_service.h"
#include "services/shop/shop_entitlements_service.h"
#include "services/shop/shop_navigation.h"
#include "services/shop/shop_personal_offer_service.h"
#include "services/vip/vip_subscription_service.h"
#include "widgets/text/common_texts.h"

namespace {

constexpr std::array freeRewards{FreeRewardKind::daily, FreeRewardKind::adVideo};

// The primary row comes first and the secondary follows where the first copy ended. A tab's number
// is its position here, not the enum's value, and currentTab and selectTab both depend on that.
constexpr auto tabOrder = [] {
    std::array<ShopCategory, shopPrimaryRow.size() + shopSecondaryRow.size()> order{};
    std::ranges::copy(shopSecondaryRow, std::ranges::copy(shopPrimaryRow, order.begin()).out);
    return order;
}();

QString nameOf(ShopCategory category)
{
    using namespace ShopTexts;
    // Indexed by the enum's value, so the names must stand in the order in which ShopCategory
    // declares its members.
    constexpr std::array names{coinsTab,    offersTab, cardsTab,  equipmentTab,
                               picturesTab, asTab,     tablesTab, CommonTexts::free};
    return names.at(static_cast<std::size_t>(category))();
}

} // namespace

ShopViewModel::ShopViewModel(ShopCategory category)
    : ScreenViewModel({.view = "Shop/ShopScreen"})
    , m_category(category)
{
    // The fold makes a separate watch for each source.
    const auto restockOn = [this](const auto&... sources) { (watch(sources, [this] { restock(); }), ...); };
    restockOn(ShopCatalogService::items(), ShopPersonalOfferService::activeOffers(), ShopEntitlementsService::changed(),
              VipSubscriptionService::subscription(), FreeRewardService::state(FreeRewardKind::daily),
              FreeRewardService::state(FreeRewardKind::adVideo), appLanguage());
    watch(ShopNavigation::categoryRequested(), [this](ShopCategory wanted) { selectCategory(wanted); });
    m_countdowns.startRepeating(1s, [this] { restock(); });
    // Lists what the services already hold before load asks for fresh data.
    restock();
    load();
}

QStringList ShopViewModel::tabs() const
{
    QStringList names;
    std::ranges::transform(tabOrder, std::back_inserter(names), nameOf);
    return names;
}

int ShopViewModel::currentTab() const
{
    return static_cast<int>(std::ranges::find(tabOrder, m_category) - tabOrder.begin());
}

ShopViewModel::Stock ShopViewModel::stock() const
{
    // Rows win over loading, so a reload with goods on show stays Stocked.
    if (m_goods.rowCount() > 0)
        return Stocked;
    if (m_loading)
        return Loading;
    return ShopCatalogService::isReady() ? Empty : Unreachable;
}

void ShopViewModel::selectTab(int tab)
{
    selectCategory(tabOrder.at(tab));
}

void ShopViewModel::selectCategory(ShopCategory category)
{
    // Set before restock, which filters by it and whose signal also refreshes currentTab.
    m_category = category;
    restock();
    if (category == ShopCategory::free)
        FreeRewardService::syncFromServer();
}

// The id doesn't tell its source, so each is searched. An id found in none, such as an offer
// withdrawn meanwhile, does nothing.
void ShopViewModel::choose(const QString& goodId)
{
    for (const auto kind : freeRewards) {
        if (ShopGood::of(kind).id == goodId)
            claim(kind);
    }
    for (const auto& offer : ShopPersonalOfferService::activeOffers().value()) {
        if (offer.item.id == goodId)
            Navigator::show<PurchaseViewModel>(offer);
    }
    for (const auto& item : ShopCatalogService::items().value()) {
        if (item.id == goodId)
            Navigator::show<PurchaseViewModel>(item);
    }
}

std::vector<ShopGood> ShopViewModel::currentGoods() const
{
    std::vector<ShopGood> goods;
    if (m_category == ShopCategory::free) {
        for (const auto kind : freeRewards)
            goods.push_back(ShopGood::of(kind));
    }
    for (const auto& offer : ShopPersonalOfferService::activeOffers().value()) {
        // isActive is tested on every rebuild, so an offer that runs out leaves at the next tick
        // even if the service's list is unchanged.
        if (m_category == ShopCategory::offers && offer.isActive())
            goods.emplace_back(ShopGood::of(offer.item)).mark = offerCountdown(offer.expiresAt);
    }
    for (const auto& item : ShopCatalogService::items().value()) {
        if (item.category() == m_category)
            goods.push_back(ShopGood::of(item));
    }
    return goods;
}

void ShopViewModel::restock()
{
    // The rows go in before the signal, because stock reads the row count.
    m_goods.replace(currentGoods());
    Q_EMIT changed();
}

Task<> ShopViewModel::load()
{
    update(m_loading, true);
    // These two aren't awaited: their results arrive through the watches, and m_loading covers the
    // catalogue alone.
    ShopPersonalOfferService::syncFromServer();
    FreeRewardService::syncFromServer();
    co_await ShopCatalogService::syncFromServer({.force = true});
    update(m_loading, false);
}

Task<> ShopViewModel::claim(FreeRewardKind kind)
{
    // One flag serves both kinds, so a running daily claim also turns away the ad video.
    if (m_claiming)
        co_return;
    update(m_claiming, true);
    co_await claimFreeReward(kind);
    update(m_claiming, false);
}
