#include "features/table/dialogs/hokm_exit_game_view_model.h"
#include "features/table/hokm_table_view_model.h"
#include "rig/table_player.h"
#include "services/audio/hokm_music_service.h"
#include "services/locale/locale_service.h"
#include "services/navigation/navigator.h"
#include "services/toast/app_top_toast.h"

namespace {

// Whether `upper` is painted after `lower`, by their order under the nearest item that holds both.
bool paintsAbove(const QQuickItem* upper, const QQuickItem* lower)
{
    for (; upper; upper = upper->parentItem()) {
        for (const QQuickItem* under = lower; under; under = under->parentItem()) {
            if (under->parentItem() == upper->parentItem() && upper->parentItem()) {
                const auto order = upper->parentItem()->childItems();
                return order.indexOf(upper) > order.indexOf(under);
            }
        }
    }
    return false;
}

// The placed bubble, its gap to the felt's edge in front of its seat, and how far its middle lies from the middle of
// that edge.
std::pair<double, double> placeOnFelt(QRectF felt, QRectF bubble, HokmSeat seat)
{
    const auto offCentre = bubble.center() - felt.center();
    switch (seat) {
    case HokmSeat::you:
        return {felt.bottom() - bubble.bottom(), offCentre.x()};
    case HokmSeat::opponentRight:
        return {felt.right() - bubble.right(), offCentre.y()};
    case HokmSeat::partner:
        return {bubble.top() - felt.top(), offCentre.x()};
    case HokmSeat::opponentLeft:
        return {bubble.left() - felt.left(), offCentre.y()};
    }
    return {};
}

class TableOverlays : public testing::Test {
protected:
    void sitDown(const QJsonObject& account)
    {
        LocaleService::setLocale(Language::en);
        rig.startSignedIn(account);
        player.openRankedTable();
    }

    void playWith(int coins)
    {
        sitDown({});
        rig.server().control("account", {{"coins", coins}});
        ASSERT_TRUE(player.playUntilOwnTurn());
    }

    int coinsOnServer() { return rig.server().control("account")["coins"].toInt(); }

    void openGiftsForPartner()
    {
        ASSERT_TRUE(player.playUntilOwnTurn());
        rig.click("giftCorner2");
    }

    ViewRig rig;
    TablePlayer player{rig};
};

} // namespace

TEST_F(TableOverlays, TheHakemSlamsWhileTheAsLastsAndThenNamesTheTrump)
{
    sitDown({{"as", 2}});
    ASSERT_TRUE(player.playUntil([&] { return rig.find("trumpPicker"); }, 1h));
    EXPECT_TRUE(rig.showsText("1 AS · 2 remaining"));

    rig.click("slamTable");
    ASSERT_TRUE(rig.waitUntil([&] { return player.state().rules.slamCount == 1 && rig.find("trumpPicker"); }));
    EXPECT_TRUE(rig.showsText("Not enough AS"));
    EXPECT_FALSE(rig.item("slamTable").isEnabled());

    rig.click("trump-suit-2");
    rig.item("trumpReveal");
    EXPECT_FALSE(rig.find("trumpPicker"));
    EXPECT_EQ(player.state().rules.trump, CardSuit::spades);
}

TEST_F(TableOverlays, EmojisAreBoughtOnceAndThenShowAtTheSeat)
{
    playWith(250);
    rig.click("emojis");
    rig.click("emoji_1");
    EXPECT_TRUE(rig.find("emojiPicker")) << "a locked emoji was taken";

    rig.click("unlockChat");
    EXPECT_EQ(coinsOnServer(), 50);
    rig.click("emoji_1");
    rig.click("bubble-0");
    EXPECT_FALSE(rig.find("bubble-0"));

    rig.click("emojis");
    EXPECT_FALSE(rig.find("chatUnlockPrompt"));
}

// A bubble stands on the felt's edge in front of its sender, just inside it and halfway along it, however large the
// window and whatever lies there: it is not moved up over the sender's played card.
TEST(ChatBubbles, StandJustInsideTheFeltInFrontOfTheirSender)
{
    for (const QSizeF window : {QSizeF(1920, 1080), QSizeF(1280, 720)}) {
        const auto geometry = TableGeometry::forWindow(window);
        // An emoji, and the widest message.
        for (const QSizeF size : {QSizeF(128, 128), QSizeF(176, 74)}) {
            for (const auto seat :
                 {HokmSeat::you, HokmSeat::opponentRight, HokmSeat::partner, HokmSeat::opponentLeft}) {
                const auto bubble = geometry.chatBubble(seat, size);
                const auto [gap, offCentre] = placeOnFelt(geometry.felt(), bubble, seat);
                const auto where = QString("%1x%2, seat %3").arg(window.width()).arg(window.height()).arg(int(seat));
                EXPECT_EQ(bubble.size(), size) << where.toStdString();
                EXPECT_NEAR(gap, 8, 1e-9) << where.toStdString();
                EXPECT_NEAR(offCentre, 0, 1e-9) << where.toStdString();
            }
        }
    }
}

// Where the players' cards lie in the trick, and over the player's hand, each emoji stands where its seat's stands.
TEST_F(TableOverlays, EachSeatsEmojiStandsJustInsideTheFeltInFrontOfIt)
{
    playWith(0);
    ASSERT_TRUE(player.playUntil([&] {
        const auto& state = player.state();
        return state.rules.currentTrick.size() == 4 && !state.table.flyingPlay && !state.table.trickCollectAnimating();
    }));
    for (int seat = 0; seat < 4; ++seat)
        rig.server().control("seat_talk", {{"from", seat}, {"emoji_id", QString("emoji_%1").arg(seat + 1)}});
    for (const QSize window : {QSize(1920, 1080), QSize(1280, 720)}) {
        rig.resize(window);
        rig.settle();
        const auto& geometry = player.table().board()->geometry();
        const auto felt = geometry.felt().translated(player.middleOfTable() - geometry.center());
        for (const auto seat : player.state().rules.config.seats()) {
            const auto& bubble = rig.item(QString("bubble-%1").arg(int(seat)));
            const QRectF drawn(bubble.mapToScene({0, 0}), bubble.size());
            const auto [gap, offCentre] = placeOnFelt(felt, drawn, seat);
            EXPECT_NEAR(gap, 8, 1) << window.width() << ", seat " << int(seat);
            EXPECT_NEAR(offCentre, 0, 1) << window.width() << ", seat " << int(seat);
        }
    }
}

TEST_F(TableOverlays, WithoutCoinsOnlyGeneralMessagesCanBeSent)
{
    playWith(1999);
    rig.click("quickMessages");
    rig.click("messageTab-2");
    rig.click("unlockChat");
    EXPECT_TRUE(rig.showsText("موجودی سکه کافی نیست."));
    AppTopToast::dismiss();
    EXPECT_FALSE(rig.find("quickMessage"));

    rig.click("messageTab-1");
    const auto text = rig.findAll("quickMessage").first()->property("label").toString();
    rig.click(*rig.findAll("quickMessage").first());
    EXPECT_EQ(rig.item("bubble-0").property("message"), text);

    rig.click("quickMessages");
    rig.click("messageTab-0");
    EXPECT_EQ(rig.findAll("quickMessage").size(), 1);
    rig.click("messageTab-4");
    rig.click("chatVipLink");
    EXPECT_EQ(ScreenStack::instance().top()->routeName(), Routes::vipDialog.name);
}

TEST_F(TableOverlays, GiftsFlyArePaidForAndStopAtFour)
{
    playWith(4 * 1250);
    openGiftsForPartner();
    rig.click("gift-rose");
    EXPECT_TRUE(rig.find("giftFlight"));
    rig.wait(1s);
    EXPECT_FALSE(rig.find("giftFlight"));
    EXPECT_EQ(player.state().talk.seatGifts[HokmSeat::partner], "rose");

    for (int gift = 2; gift <= 4; ++gift) {
        openGiftsForPartner();
        rig.click("gift-rose");
    }
    EXPECT_EQ(coinsOnServer(), 0);
    openGiftsForPartner();
    EXPECT_TRUE(rig.showsText("You can send only 4 gifts per game."));
    rig.click("gift-rose");
    EXPECT_TRUE(rig.find("giftDrawer"));
}

TEST_F(TableOverlays, ARefusedGiftAndASpentQuotaAreExplained)
{
    playWith(0);
    openGiftsForPartner();
    rig.click("gift-diamond");
    EXPECT_TRUE(rig.showsText("Not enough coins to send this gift."));
    AppTopToast::dismiss();

    rig.server().answerRpc("gift_quota", {{"blocked", true}, {"cooldown_remaining_sec", 3601}});
    openGiftsForPartner();
    EXPECT_TRUE(rig.showsText("resets in about 2 hours"));
}

TEST_F(TableOverlays, TheSoundDrawerSwitchesMusicAndLetsAnOutsideClickThrough)
{
    playWith(0);
    rig.click("soundControl");
    rig.click("musicSwitch");
    EXPECT_FALSE(HokmMusicService::enabled().value());
    rig.click("musicTrack-3");
    EXPECT_TRUE(ScreenStack::instance().top()->isPage());

    rig.click("musicSwitch");
    rig.click("musicTrack-3");
    EXPECT_EQ(ScreenStack::instance().top()->routeName(), Routes::vipDialog.name);
    ScreenStack::instance().back();
    rig.settle();

    rig.click("emojis");
    EXPECT_TRUE(rig.find("emojiPicker"));
    EXPECT_FALSE(rig.find("musicSwitch"));
}

TEST_F(TableOverlays, LeavingHasToWaitFiveSeconds)
{
    rig.startSignedIn();
    const auto answer = Navigator::show<HokmExitGameViewModel>();
    rig.wait(4s);
    rig.click("yes");
    EXPECT_FALSE(answer.isDone());
    rig.wait(1s);
    rig.click("yes");
    ASSERT_TRUE(answer.isDone());
    EXPECT_EQ(answer.result(), true);
}

TEST_F(TableOverlays, TheConnectionBannerLeavesTheWayOutUncoveredInEitherDirection)
{
    playWith(1000);
    rig.server().setReachable(false);
    const auto& banner = rig.item("connectionBanner");
    const auto& leave = rig.item("leaveTable");
    for (const auto language : {Language::en, Language::fa}) {
        LocaleService::setLocale(language);
        rig.settle();
        const auto bannerBox = banner.mapRectToScene(banner.boundingRect());
        EXPECT_FALSE(bannerBox.intersects(leave.mapRectToScene(leave.boundingRect())));
        EXPECT_GT(bannerBox.width(), rig.window().width() / 2.0);
    }
}

TEST_F(TableOverlays, ExitShowsOnlyOnceTheCoinsHaveLanded)
{
    playWith(0);
    rig.click("leaveTable");
    rig.wait(5s);
    rig.click("yes");
    EXPECT_EQ(rig.findAll("prizeCoin").size(), 24);
    EXPECT_FALSE(rig.item("exitMatch").isEnabled());
    rig.wait(3s);
    EXPECT_FALSE(rig.find("prizeCoin"));
    EXPECT_TRUE(rig.item("exitMatch").isEnabled());
}

TEST_F(TableOverlays, TheHakemsCrownLandsWhereHisSeatThenWearsIt)
{
    sitDown({});
    ASSERT_TRUE(player.playUntil([&] { return rig.find("crownFlight") != nullptr; }, 1h));
    const auto& seat = rig.item(QString("seat%1").arg(int(player.state().rules.hakem)));
    rig.wait(800ms);
    const auto* crown = seat.property("crownBadge").value<QQuickItem*>();
    const auto worn = crown->mapToScene({crown->width() / 2, crown->height() / 2});
    EXPECT_LT((centreOf(rig.item("crownFlight")) - worn).manhattanLength(), 1.5);
}

// A gift lands in the corner of each plate that faces the middle of the table, and the crown leans away from the edge.
TEST_F(TableOverlays, EachPlateTakesGiftsOnItsSideTowardsTheMiddle)
{
    playWith(0);
    const auto middle = player.middleOfTable();
    for (const int seat : {1, 2, 3}) {
        const auto& plate = rig.item(QString("seat%1").arg(seat));
        const auto away = centreOf(plate) - middle;
        const auto towards = centreOf(rig.item(QString("giftCorner%1").arg(seat))) - centreOf(plate);
        if (std::abs(away.x()) > std::abs(away.y()))
            EXPECT_LT(towards.x() * away.x(), 0) << "seat " << seat;
        else
            EXPECT_LT(towards.y() * away.y(), 0) << "seat " << seat;

        const auto* crown = plate.property("crownBadge").value<QQuickItem*>();
        const auto crownX = crown->mapToScene({crown->width() / 2, 0}).x() - centreOf(plate).x();
        EXPECT_EQ(crownX < 0, seat == int(HokmSeat::opponentLeft)) << "seat " << seat;
    }
}

// Where the player's own card lies in the trick, the hand may reach up to it: the hand stays whole above it, and the
// card passes over the hand only on its way there.
TEST_F(TableOverlays, ThePlayersHandLiesAboveTheCardThatThePlayerPlayed)
{
    sitDown({});
    ASSERT_TRUE(player.playUntil([&] {
        const auto& flight = player.state().table.flyingPlay;
        return flight && flight->seat == HokmSeat::you;
    }));
    for (const auto* held : rig.findAll("handCard"))
        EXPECT_TRUE(paintsAbove(rig.findAll("flyingCard").last(), held));

    const auto restsInTrick = [&] {
        const auto& state = player.state();
        return std::ranges::find(state.rules.currentTrick, HokmSeat::you, &HokmTrickPlay::seat)
            != state.rules.currentTrick.end()
            && !(state.table.flyingPlay && state.table.flyingPlay->seat == HokmSeat::you)
            && !state.table.trickCollectAnimating() && state.handAt(HokmSeat::you).size() > 1;
    };
    ASSERT_TRUE(player.playUntil(restsInTrick));
    const auto* played = rig.findAll("trickCard").first();
    for (const auto* held : rig.findAll("handCard"))
        EXPECT_TRUE(paintsAbove(held, played));
}

TEST_F(TableOverlays, EveryCardOfTheTrickLiesAtItsSizeWhenThePlayersTurnComes)
{
    sitDown({});
    ASSERT_TRUE(player.playUntil([&] {
        const auto& state = player.state();
        return state.phase == HokmPhase::playing && state.rules.currentTurn == HokmSeat::you
            && !state.rules.currentTrick.empty() && !state.table.flyingPlay && !state.table.trickCollectAnimating();
    }));
    const auto cards = rig.findAll("trickCard");
    ASSERT_EQ(cards.size(), player.state().rules.currentTrick.size());
    for (const auto* card : cards) {
        EXPECT_GT(card->width(), 40);
        EXPECT_GT(card->height(), card->width());
    }
}

// A trick that has been gathered leaves the table: at the player's turn only the cards played to this trick lie there,
// each where its seat plays, and the player's own place is empty.
TEST_F(TableOverlays, AtThePlayersTurnOnlyThisTrickLiesOnTheTable)
{
    sitDown({});
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_TRUE(player.playUntil([&] {
            const auto& state = player.state();
            return state.canHumanPlay() && !state.table.trickCollectAnimating() && !state.table.flyingPlay
                && sumOf(state.rules.teamTricks) > turn;
        }));
        const auto& board = *player.table().board();
        // The board's middle, in the window.
        const auto middle = player.middleOfTable() - board.geometry().center();
        QStringList played;
        for (const auto& [seat, card] : board.state().rules.currentTrick)
            played << card.id() + " at " + QString::number(int(seat));
        QStringList drawn;
        for (const auto* card : rig.findAll("trickCard")) {
            const auto seats = board.state().rules.config.seats();
            const auto seat = std::ranges::find_if(seats, [&](HokmSeat seat) {
                return (centreOf(*card) - middle - board.geometry().trickPlayCenter(seat)).manhattanLength() < 2;
            });
            drawn << card->property("cardId").toString() + " at "
                    + (seat == seats.end() ? QString("none") : QString::number(int(*seat)));
        }
        played.sort();
        drawn.sort();
        EXPECT_EQ(drawn, played) << "turn " << turn;
    }
}

// The hands won are counted on the rim once play begins; while the first hand is dealt there is nothing to count.
TEST_F(TableOverlays, TheHandsWonAreShownOnlyOncePlayBegins)
{
    sitDown({});
    ASSERT_TRUE(player.playUntil([&] { return player.state().isDealFlying(); }));
    EXPECT_TRUE(rig.findAll("scoreBadge").isEmpty());
    ASSERT_TRUE(player.playUntilOwnTurn());
    EXPECT_EQ(rig.findAll("scoreBadge").size(), 2);
}

TEST_F(TableOverlays, AnotherPlayersGiftFliesFromSeatToSeat)
{
    playWith(0);
    Q_EMIT player.table().gifts()->flyBetweenSeats("🌹", 1, 3);
    EXPECT_LT((centreOf(rig.item("giftFlight")) - centreOf(rig.item("seat1"))).manhattanLength(), 5);
    rig.wait(690ms);
    // On the corner that then shows the gift.
    EXPECT_LT((centreOf(rig.item("giftFlight")) - centreOf(rig.item("giftCorner3"))).manhattanLength(), 1.5);
}
