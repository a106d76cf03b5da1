#include "devserver/procedures/shop_items.h"
#include "devserver/wire/values.h"
#include "rig/view_rig.h"
#include "services/locale/locale_service.h"
#include "services/navigation/screen_stack.h"
#include "services/shop/selected_card_deck_service.h"
#include "services/shop/shop_entitlements_service.h"
#include "services/shop/shop_navigation.h"
#include "services/shop/shop_personal_offer_prompt.h"
#include "services/shop/shop_personal_offer_service.h"
#include "services/toast/app_top_toast.h"
#include "services/vip/vip_subscription_service.h"
#include "services/wallet/balance_service.h"
#include "support/platform_doubles.h"

namespace {

class ShopFlow : public testing::Test {
protected:
    ShopFlow()
    {
        LocaleService::setLocale(Language::en);
        // Installed in the constructor, so that it is in place before a test starts the rig and
        // plays a video.
        installDouble<FakeVideoDecoder>();
    }

    // Returns once the window has settled, which need not mean that the server has answered;
    // callers wait for the outcome where it matters.
    void buy(ShopCategory category, const QString& goodId)
    {
        ShopNavigation::open(category);
        rig.settle();
        rig.click(goodId);
        rig.click("buy");
        rig.settle();
    }

    qint64 coins() { return UserCoinService::balance().value(); }

    ViewRig rig;
};

} // namespace

// A player with no coins earns some, buys the rest with As, and comes away with VIP, a deck and a table design.
TEST_F(ShopFlow, APlayerWithoutCoinsEndsUpWithVipADeckAndATable)
{
    rig.startSignedIn({{"coins", 0}, {"as", 60}});
    ShopNavigation::open(ShopCategory::free);
    rig.click("daily-reward");
    EXPECT_TRUE(rig.waitUntil([&] { return coins() > 0; }));
    const auto afterDaily = coins();
    rig.click("video-reward");
    EXPECT_TRUE(rig.waitUntil([&] { return coins() > afterDaily; }));

    buy(ShopCategory::cards, "card-deck-midnight");
    EXPECT_TRUE(rig.showsText("Not enough coins."));
    EXPECT_FALSE(CardDeckSubscriptionService::isActive("card-deck-midnight"));
    // Read after the refused purchase, so that the sums below start from what the player holds at
    // that point.
    const auto before = coins();
    AppTopToast::dismiss();

    buy(ShopCategory::coins, "coins-30000");
    EXPECT_TRUE(rig.waitUntil([&] { return coins() == before + 30'000; }));
    // The pack took 50 of the 60 As.
    EXPECT_EQ(UserAsService::balance().value(), 10);

    buy(ShopCategory::equipment, "vip-1");
    buy(ShopCategory::cards, "card-deck-lapis");
    buy(ShopCategory::gameTables, "game-table-1");
    EXPECT_TRUE(rig.waitUntil([] { return GameTableSubscriptionService::isActive("game-table-1"); }));
    EXPECT_TRUE(VipSubscriptionService::isActive());
    EXPECT_TRUE(CardDeckSubscriptionService::isActive("card-deck-lapis"));
    // Nothing here selects the deck: buying it is enough to put it into use.
    EXPECT_EQ(SelectedCardDeckService::selectedDeckId().value(), "card-deck-lapis");
    // The three goods cost 7,750 together, so the player ends 22,250 coins above where the
    // purchases began.
    EXPECT_EQ(coins(), before + 30'000 - 750 - 4000 - 3000);
}

TEST_F(ShopFlow, AWatchedVideoIsClaimedAgainUntilTheServerConfirmsIt)
{
    rig.startSignedIn({{"coins", 0}});
    ShopNavigation::open(ShopCategory::free);
    rig.server().refuseRpc("ad_session_claim", 503, "unavailable");
    rig.click("video-reward");
    EXPECT_TRUE(rig.waitUntil([&] { return rig.showsText("The video ad did not finish. Try again."); }));
    // With every claim refused, one video leads to five tries before the player is told, and no
    // coins are paid.
    EXPECT_EQ(rig.server().calls("ad_session_claim").size(), 5);
    EXPECT_EQ(coins(), 0);
    AppTopToast::dismiss();

    rig.server().restoreRpc("ad_session_claim");
    // Three tries fail and the fourth gets through, inside the limit of five. Calls add up over
    // the test, hence 5 + 4.
    rig.server().failNext("ad_session_claim", Fate::unreachable, 3);
    rig.click("video-reward");
    EXPECT_TRUE(rig.waitUntil([&] { return coins() > 0; }));
    EXPECT_EQ(rig.server().calls("ad_session_claim").size(), 5 + 4);
    // As many completions as claims: each try sends both again, not the claim alone.
    EXPECT_EQ(rig.server().calls("ad_session_complete").size(), 5 + 4);
}

// A gift that came while the player was away waits for home rather than coming up over the splash, and only the
// player's tap acknowledges it.
TEST_F(ShopFlow, AGiftThatWaitedIsAcknowledgedOnlyOnceSeen)
{
    bool overSplash = false;
    const auto watching = ScreenStack::instance().changed().subscribe([&] {
        const auto screens = ScreenStack::instance().openScreens();
        const auto opened = [&](const QString& view) {
            return std::ranges::any_of(screens, [&](const Screen* screen) { return screen->options().view == view; });
        };
        // Checked at every change of the stack and never set back, because an overlap that lasted
        // a moment would be gone by the time the test looks.
        overSplash |= opened("Splash/SplashScreen") && opened("Shop/WalletInboxDialog");
    });
    rig.startSignedIn({}, [&] { rig.server().control("inbox", {{"delta", 1200}}); });
    rig.item("acknowledgeInbox");
    EXPECT_FALSE(overSplash);
    // The dialog is already showing here, so showing it must not count as the player's
    // acknowledgement.
    EXPECT_TRUE(rig.server().calls("inbox_ack").empty());
    rig.click("acknowledgeInbox");
    EXPECT_TRUE(rig.waitUntil([&] { return rig.server().calls("inbox_ack").size() == 1; }));
}

// A stroke through the middle of the Persian two reads as a three: an offer at 12 "was 20" read "was 30".
TEST_F(ShopFlow, AnOffersRegularPriceIsStruckBelowWhereItsDigitsCouldChange)
{
    LocaleService::setLocale(Language::fa);
    rig.startSignedIn();
    rig.resize({1920, 1080});
    // The server's offer after three lost matches: 11,000 coins for 13 As, where the shop asks 20.
    auto offer = devserver::discounted(*devserver::findItem(devserver::shopItems(), "coins-11000"), "offer-1", 60);
    offer["expires_at"] = devserver::isoTime(Clock::now().addSecs(3600));
    // Must stand before the lost match is reported, so that there is an offer for the prompt to
    // show.
    rig.server().answerRpc("shop_personal_offers", {{"offers", QJsonArray{offer}}});
    await(ShopPersonalOfferService::onMatchFinished(false));
    maybeShowShopPersonalOfferDialog();
    rig.item("buy");
    rig.settle();

    const auto& regular = rig.item("regularPrice");
    const auto image = rig.grab();
    const double scale = image.width() / rig.window().width();
    const QRectF box = regular.mapRectToScene(QRectF(0, 0, regular.width(), regular.height()));
    const QRect pixels(qFloor(box.x() * scale), qFloor(box.y() * scale), qCeil(box.width() * scale),
                       qCeil(box.height() * scale));
    ASSERT_GT(pixels.width(), 4);
    // Ink is what stands out from the panel behind the number.
    const QColor ground = image.pixelColor(pixels.left(), pixels.top());
    // The difference counts in either direction, so light digits on a dark panel and dark ones on
    // a light panel both register.
    const auto isInk = [&](int x, int y) {
        return std::abs(image.pixelColor(x, y).lightness() - ground.lightness()) > 60;
    };
    // The row that ink crosses furthest without a break is the stroke.
    int longestRun = 0, strokeRow = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        // The run starts afresh in every row and falls to 0 at each gap. Only a longer run
        // replaces the best one, so of equal rows the uppermost stays.
        for (int x = pixels.left(), run = 0; x <= pixels.right(); ++x) {
            run = isInk(x, y) ? run + 1 : 0;
            if (run > longestRun)
                std::tie(longestRun, strokeRow) = std::pair(run, y);
        }
    }
    // Digits have gaps between them and cannot fill a row this far: in a box 100 pixels wide the
    // run must exceed 75.
    EXPECT_GT(longestRun, pixels.width() * 3 / 4) << "the regular price is not struck out";
    const double baseline = (box.y() + regular.property("baselineOffset").toReal()) * scale;
    // QFont gives -1 here for a font sized in points, so the price must set its size in pixels.
    const double pixelSize = regular.property("font").value<QFont>().pixelSize() * scale;
    // Height above the baseline as a share of the font size. With a 40 pixel font and the baseline
    // at 100, a stroke at row 92 gives 8 / 40 = 0.2 and passes, while one at row 85 gives 0.375
    // and fails.
    EXPECT_LT((baseline - strokeRow) / pixelSize, 0.25) << "the stroke crosses the digits where a tooth would be";
}
