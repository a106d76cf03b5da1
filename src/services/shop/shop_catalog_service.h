// The server's catalogue, and buying from it.
#pragma once

#include "core/async/task.h"
#include "services/shop/shop_item.h"

enum class PurchaseOutcome { bought, notEnoughCoins, notEnoughAs, failed };

struct CatalogSync {
    // Fetch even while another fetch is running.
    bool force = false;
};

namespace ShopCatalogService {

// In the server's order.
const Observable<std::vector<ShopItem>>& items();
// The last fetch brought something to sell.
bool isReady();
// Starts the bootstrap first when that has yet to run. Answers isReady().
Task<bool> syncFromServer(CatalogSync options = {});

// Whatever the reply reports (balances, VIP period, entitlements, level) has been applied when it ends.
Task<PurchaseOutcome> purchase(QString itemId);

} // namespace ShopCatalogService
