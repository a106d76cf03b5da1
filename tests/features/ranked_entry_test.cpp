/*
 * Follows a ranked game from the choice of a level to the matching page, and the results that wait
 * for the player at home. The path runs from the level's explanation to the offer with its video
 * and fee, then to the queue and the lobby. Each stage can stop the next, so the tests check the
 * calls recorded by the server as well as the screen: what must not happen shows as a call that
 * was never made.
 */
#include "features/levels/gameplay_entry.h"
#include "features/matching/matching_seats.h"
#include "hokm/hokm_game_session.h"
#include "rig/table_player.h"
#include "rig/view_rig.h"
#include "services/account/player_state_repository.h"
#include "services/locale/locale_service.h"
#include "services/navigation/navigator.h"
#include "services/wallet/balance_service.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

namespace {

class RankedEntry : public testing::Test {
protected:
    RankedEntry()
    {
        LocaleService::setLocale(Language::en);
        // Exactly the fee of the beginner level: one entry brings the balance to 0, and a dearer
        // level cannot be paid.
        rig.startSignedIn({{"coins", 250}});
    }

    void openMatching()
    {
        // Goes straight to the matching page, without the explanation or the offer.
        Navigator::push(Routes::hokmMatching, {.level = GameplayLevel::builtIn(GameplayLevelId::beginner)});
    }

    bool comesToShow(const QString& text, Milliseconds limit = 5s)
    {
        return rig.waitUntil([&] { return rig.showsText(text); }, limit);
    }

    auto calls(const QString& name) { return rig.server().calls(name); }

    ViewRig rig;
};

// The balance as the client holds it, not the one in the server's account.
qint64 coins()
{
    return UserCoinService::balance().value();
}

} // namespace

TEST_F(RankedEntry, ExplainsALevelUntilItIsUnderstoodAndChargesOnlyAfterTheOffer)
{
    rig.click("hokm_game");
    rig.wait(1s);
    rig.click("level-beginner");
    rig.item("gotIt");
    // Escape closes the explanation without counting as understood, so the next tap shows it
    // again. After the button is pressed, the level opens on its offer, and closing that costs
    // nothing.
    rig.press(Qt::Key_Escape);
    rig.settle();
    rig.click("level-beginner");
    rig.click("gotIt");
    rig.click("close");
    EXPECT_EQ(coins(), 250);

    rig.click("level-beginner");
    EXPECT_FALSE(rig.find("coinReward"));
    rig.click("watchVideo");
    EXPECT_TRUE(comesToShow("There is no video to watch"));
    rig.settle();
    rig.clickAt(centreOf(rig.item("startGame")));
    EXPECT_TRUE(comesToShow("-250 coins deducted"));
    rig.item("matching");
    // The fee is taken when the game is started from the offer: 250 - 250 = 0.
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(calls("ad_session_start").back()["level_id"], "beginner");
}

TEST_F(RankedEntry, APlayerShortOfTheFeeSeesNoVideoAndNoQueue)
{
    // Marks the explanation as read, so that the tap leads directly to the offer.
    GameplayLevelInfoService::markSeen(GameplayLevelId::professional);
    rig.click("hokm_game");
    rig.wait(1s);
    rig.click("level-professional");
    rig.item("coinReward");
    rig.click("watchVideo");

    EXPECT_TRUE(comesToShow("Not enough coins"));
    // Either outcome is accepted: the shop, or something above the page that is not itself a page.
    EXPECT_TRUE(Navigator::isShowing(Routes::shop.name) || !ScreenStack::instance().top()->isPage());
    EXPECT_TRUE(calls("ad_session_start").empty());
    EXPECT_TRUE(calls("matchmaking_queue").empty());
}

TEST_F(RankedEntry, AQueueThatKeepsFailingEndsInTheDialogAndCanBeTriedAgain)
{
    rig.server().answerRpc("matchmaking_queue", {{"status", "failed"}});
    openMatching();
    // The page keeps trying for a while. After 23 seconds there must be no dialog yet, and Escape
    // must not end the search; the dialog then has five more seconds to appear.
    rig.wait(23s);
    rig.press(Qt::Key_Escape);
    EXPECT_FALSE(rig.find("tryAgain"));
    ASSERT_TRUE(comesToShow("Connection lost"));

    rig.server().restoreRpc("matchmaking_queue");
    rig.click("tryAgain");
    rig.item("startCountdown");
    EXPECT_EQ(rig.findAll("foundSeat").size(), 4);
}

TEST_F(RankedEntry, ASilentLobbyShowsReconnectingAndThenOffersTheWayOut)
{
    openMatching();
    rig.wait(1s);
    // The text also occurs inside "match_data_send", so both kinds of message are dropped while
    // other traffic goes on. The lobby falls silent without the connection being closed.
    rig.server().dropMessages([](const QByteArray& message) { return message.contains("match_data"); });
    rig.wait(24s);
    EXPECT_TRUE(comesToShow("Reconnecting…"));
    rig.wait(20s);
    // The way out comes later than the reconnecting notice: twenty seconds on, it is still not
    // offered.
    EXPECT_FALSE(rig.find("exit"));

    rig.click("exit");
    EXPECT_TRUE(rig.waitUntil([&] { return !rig.find("matching"); }));
    // One leave call and no more, or the server would keep the player in the queue or hear of it
    // twice.
    EXPECT_EQ(calls("matchmaking_queue_leave").size(), 1);
}

TEST_F(RankedEntry, APageThatGoesWhileItsSessionStartsNeverQueues)
{
    rig.server().setLatency(400ms);
    openMatching();
    rig.wait(200ms);
    // The page goes after 200 ms, while the first answer takes 400. That answer then arrives for a
    // page that is gone, and the ten seconds give a wrong queue call time to show.
    Navigator::popToHome();
    rig.wait(10s);
    EXPECT_TRUE(calls("matchmaking_queue").empty());
}

TEST_F(RankedEntry, DeferredResultsAreShownInTurnAndAcknowledgedByTheirButton)
{
    rig.server().control("match_result", {{"id", "a"}, {"won", true}, {"coin_delta", 5000}, {"cup_delta", 0}});
    rig.server().control("match_result", {{"id", "b"}, {"won", false}, {"coin_delta", -250}, {"cup_delta", -20}});
    PlayerStateRepository::syncAndApply();

    ASSERT_TRUE(comesToShow("Each winner: +5000 coins"));
    rig.press(Qt::Key_Escape);
    rig.settle();
    // Closing the result with Escape is not an acknowledgement, so the server has heard nothing
    // and the same result is still there for its button.
    EXPECT_TRUE(calls("match_result_ack").empty());

    rig.click("acknowledgeResult");
    ASSERT_TRUE(comesToShow("-20 cups"));
    EXPECT_FALSE(rig.showsText("Each winner"));
    rig.click("acknowledgeResult");
    rig.wait(2s);
    EXPECT_FALSE(rig.find("acknowledgeResult"));
    // Two results, two acknowledgements: the second is shown after the first has been answered.
    EXPECT_EQ(calls("match_result_ack").size(), 2);
}

// The table has shown the loss of a match that the player left; the server keeps a result for it all the same.
TEST_F(RankedEntry, AMatchLeftAtTheTableIsNotOfferedAgainAtHome)
{
    TablePlayer player(rig);
    player.openRankedTable();
    ASSERT_TRUE(player.playUntilOwnTurn());
    rig.click("leaveTable");
    rig.click("yes");
    rig.item("gameEnd");
    rig.wait(4s);
    rig.click("exitMatch");
    rig.item("home");

    PlayerStateRepository::syncAndApply();
    rig.wait(5s);
    EXPECT_FALSE(rig.find("acknowledgeResult"));
    // The result was acknowledged without a dialog, because the player had already seen the loss
    // at the table. Had it not been, the server would go on offering it.
    EXPECT_EQ(calls("match_result_ack").size(), 1);
}

TEST(MatchingBoard, DrawsAMissingSlotAsSearching)
{
    // One slot is given and the board still has four seats; the other three are drawn as
    // searching, with the role that belongs to their place.
    const auto seats = matchingSeats(GameplayLevel::builtIn(GameplayLevelId::beginner),
                                     {{.role = MatchingPlayerRole::you, .isFound = true}});
    ASSERT_EQ(seats.size(), 4);
    EXPECT_EQ(std::ranges::count(seats, true, &MatchingSeat::found), 1);
    EXPECT_EQ(seats[2].roleLabel, label(MatchingPlayerRole::partner));
    // Neighbouring seats must not run the same carousel, or they would look alike while searching.
    EXPECT_NE(seats[2].carousel, seats[3].carousel);
}
