/*
 * Shows an offer through the app's prompt queue, and only while no game has the focus.
 */
#include "services/shop/shop_personal_offer_prompt.h"

#include "services/focus/game_focus_service.h"
#include "services/navigation/navigator.h"
#include "services/shop/shop_personal_offer_service.h"

Task<> presentShopPersonalOfferDialog(RunningPrompt)
{
    if (!GameFocusService::isActive())
        co_await ShopPersonalOfferService::syncFromServer();
    // Asked again because a game may have begun during the sync. Leaving before the take keeps the
    // offer unseen for next time.
    if (GameFocusService::isActive())
        co_return;
    if (const auto offer = ShopPersonalOfferService::takeOfferToPresent())
        co_await Navigator::push(Routes::personalOfferDialog, *offer);
}

Task<> maybeShowShopPersonalOfferDialog()
{
    return AppPromoPromptQueue::enqueue("shop-personal-offer", presentShopPersonalOfferDialog);
}
