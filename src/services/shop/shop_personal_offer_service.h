// The offers that the server makes to this player alone.
#pragma once

#include "core/async/task.h"
#include "services/shop/shop_item.h"

namespace ShopPersonalOfferService {

// Those that had not expired when they were fetched.
const Observable<std::vector<ShopPersonalOffer>>& activeOffers();

// Asks nothing before the bootstrap is ready. A failed call keeps the offers that are held.
Task<> syncFromServer();
Task<> onMatchFinished(bool won);
Task<> onInsufficientCoins();

// An offer for the offer dialog, which counts as seen from now on. Nothing too soon after the last one.
std::optional<ShopPersonalOffer> takeOfferToPresent();

void resetForSignOut();

} // namespace ShopPersonalOfferService
