/*
 * Fetches the shop's catalogue, publishes its items and sends purchases. syncFromServer() brings
 * the backend up if needed and then runs fetch(), which sets readiness, entitlements and items in
 * that order. A purchase applies the player's new state from the reply before its outcome is
 * worked out.
 */
#include "services/shop/shop_catalog_service.h"

#include "core/process_wide.h"
#include "services/account/player_state_repository.h"
#include "services/app_version/store_channel.h"
#include "services/backend/backend_bootstrap.h"
#include "services/backend/rpc.h"
#include "services/shop/shop_entitlements_service.h"

#include <QScopeGuard>

namespace ShopCatalogService {
namespace {

struct State {
    Observable<std::vector<ShopItem>> items;
    bool isReady = false;
    // A count and not a flag, since forced syncs can overlap and the first to end must not hide
    // the others.
    int runningSyncs = 0;
};

State& state()
{
    return processWide<State>();
}

bool isBackendUp()
{
    return BackendBootstrap::ready() || BackendBootstrap::inFlight();
}

Task<> fetch()
{
    const auto reply = co_await Rpc::callVerified("shop_catalog");
    const auto items = readEach(reply.valueOr({})["items"], ShopItem::fromJson);
    // Set before the failure check: a failed fetch yields no items, so it ends readiness while the
    // items published earlier stay.
    state().isReady = !items.empty();
    if (!reply)
        co_return;
    // Applied before the items are published, so that whoever reacts to the new items already
    // reads the new ownership.
    ShopEntitlementsService::applyFromJson((*reply)["entitlements"]);
    state().items.set(items);
}

} // namespace

const Observable<std::vector<ShopItem>>& items()
{
    return state().items;
}

bool isReady()
{
    return state().isReady;
}

Task<bool> syncFromServer(CatalogSync options)
{
    // Not shared as one run: the bootstrap that is awaited below comes back here, and would wait for itself.
    if (state().runningSyncs > 0 && !options.force)
        co_return isReady();
    ++state().runningSyncs;
    // Counts down however the coroutine ends, an exception included; a count left too high would
    // turn away every later sync that is not forced.
    const auto running = qScopeGuard([] { --state().runningSyncs; });

    if (!isBackendUp())
        co_await BackendBootstrap::init();
    // Asked again, because the bootstrap may have ended without bringing the backend up.
    if (isBackendUp())
        co_await fetch();
    co_return isReady();
}

Task<PurchaseOutcome> purchase(QString itemId)
{
    const auto reply = co_await Rpc::callVerified("shop_purchase",
                                                  {{"item_id", itemId},
                                                   {"idempotency_key", Rpc::idempotencyKey()},
                                                   {"store_channel", AppBuildInfo::storeChannel()}});
    // Done for any reply that arrived, even one that does not confirm the purchase, so the state
    // it carries is not lost.
    if (reply)
        PlayerStateRepository::applyFromPurchase(*reply);
    if (isConfirmed(reply))
        co_return PurchaseOutcome::bought;
    const auto refusal = refusalIn(reply);
    if (refusal.names(ServerRefusal::notEnoughCoins))
        co_return PurchaseOutcome::notEnoughCoins;
    // Whatever is not a shortage of either currency counts as a plain failure.
    co_return refusal.names(ServerRefusal::notEnoughAs) ? PurchaseOutcome::notEnoughAs : PurchaseOutcome::failed;
}

} // namespace ShopCatalogService
