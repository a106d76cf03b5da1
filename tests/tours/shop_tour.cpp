/*
 * Buys from the shop, shoots its tabs and a rewarded video, and then shows the VIP, personal offer
 * and inbox dialogs. The dialogs are brought up by direct calls or by changing the server's data,
 * not by play.
 */
#include "services/account/player_state_repository.h"
#include "services/shop/shop_navigation.h"
#include "services/shop/shop_personal_offer_prompt.h"
#include "services/shop/shop_personal_offer_service.h"
#include "services/toast/app_top_toast.h"
#include "support/platform_doubles.h"
#include "tours/tour.h"
#include "widgets/page/home_menu.h"

TEST_P(Tour, Shop)
{
    // Installed before the start, so that the fake decoder is in place before a video is asked
    // for.
    installDouble<FakeVideoDecoder>();
    rig.startSignedIn({{"coins", 125'000}, {"as", 42}});
    ShopNavigation::open(ShopCategory::cards);
    rig.click("card-deck-crimson");
    rig.shoot("shop-purchase");
    rig.click("buy");
    ShopNavigation::open(ShopCategory::profilePictures);
    rig.click("avatar-2");
    rig.click("buy");
    AppTopToast::dismiss();

    // The names serve the shots only, while the clicks go by position, so the order must match the
    // tabs on screen. The last one, free, stays open for the video click below.
    const QStringList tabs{"coins", "as", "cards", "equipment", "offers", "tables", "avatars", "free"};
    for (int tab = 0; tab < tabs.size(); ++tab) {
        rig.click(*rig.findAll("shopTab").at(tab));
        rig.shoot("shop-" + tabs[tab]);
    }
    rig.click("video-reward");
    rig.wait(2s);
    rig.shoot("rewarded-video");
}

TEST_P(Tour, ShopDialogs)
{
    rig.startSignedIn();
    HomeMenu().openVip();
    rig.settle();
    rig.shoot("vip");
    rig.click("closeVip");

    await(ShopPersonalOfferService::onInsufficientCoins());
    maybeShowShopPersonalOfferDialog();
    rig.item("buy");
    rig.settle();
    rig.shoot("personal-offer");
    rig.click("decline");

    rig.server().control("inbox", {{"delta", 2500}});
    await(PlayerStateRepository::syncAndApply());
    rig.settle();
    rig.shoot("wallet-inbox");
    rig.click("acknowledgeInbox");
}
