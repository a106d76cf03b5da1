/*
 * Plays ranked tables by clicks in the rig's window while the rig's server drops sockets, forgets
 * matches or becomes unreachable, and while the window is hidden. Every test starts with
 * sitDown(), which signs in and opens the table that player then drives. Results are read from the
 * table's state, the items on screen, the counted toasts and the server's own account figures.
 * Each test runs once for each Table value at the end.
 */
#include "core/platform/app_lifecycle.h"
#include "features/table/hokm_table_view_model.h"
#include "rig/table_player.h"
#include "services/locale/locale_service.h"
#include "services/toast/app_top_toast.h"
#include "services/wallet/balance_service.h"

namespace {

struct Table {
    const char* name;
    GameplayLevelId level;
    QJsonObject account;
    int vipDays = 0;
};

class WholeMatch : public testing::TestWithParam<Table> {
protected:
    void sitDown()
    {
        // countGoneToasts() compares a toast with its English text, so the language is fixed
        // before anything is shown.
        LocaleService::setLocale(Language::en);
        rig.startSignedIn(GetParam().account);
        if (GetParam().vipDays > 0)
            rig.server().control("vip", {{"days", GetParam().vipDays}});
        player.openRankedTable(GetParam().level);
    }

    Subscription countGoneToasts()
    {
        return AppTopToast::current().subscribe([this](const std::optional<Toast>& toast) {
            // The condition adds 0 or 1, and an empty optional, which carries no toast, adds 0.
            goneToasts += toast && toast->message == "This game is no longer available and has been closed.";
        });
    }

    ViewRig rig;
    // Built from rig, so it has to stay declared after it: members are constructed in declaration
    // order and destroyed in reverse.
    TablePlayer player{rig};
    int goneToasts = 0;
};

} // namespace

TEST_P(WholeMatch, IsPlayedByMouseThroughADroppedSocketToItsEnd)
{
    sitDown();
    // Sums the scores of all sides, so 2 to 1 gives 3. Three-player tables keep scores by player,
    // the others by team.
    const auto handsPlayed = [&] {
        const auto& state = player.state();
        return state.isThreePlayer() ? sumOf(state.rules.playerScores) : sumOf(state.rules.teamScores);
    };
    ASSERT_TRUE(player.playUntil([&] { return handsPlayed() >= 1 && player.state().canHumanPlay(); }));

    rig.server().cutSockets();
    // The loss has to be noticed first. Both flags are still false right after the cut, so the
    // next wait alone would pass before any reconnection had begun.
    ASSERT_TRUE(rig.waitUntil([&] { return player.table().reconnecting() || player.table().disconnected(); }, 10s));
    ASSERT_TRUE(rig.waitUntil([&] { return !player.table().reconnecting() && !player.table().disconnected(); }, 30s))
        << "the table did not come back";

    // The match waits for the table's collections, which end also while nobody sees them.
    ASSERT_TRUE(player.playUntil([&] { return player.state().table.trickCollectAnimating(); }));
    rig.window().hide();
    EXPECT_TRUE(rig.waitUntil([&] { return !player.state().table.trickCollectAnimating(); }, 5s));
    rig.window().show();
    rig.window().resize(1920, 1080);
    ASSERT_TRUE(player.playUntil([&] { return player.state().table.trickCollectAnimating(); }));
    // Resizes in the middle of a second collection, which must still end within five seconds.
    rig.window().resize(1280, 720);
    EXPECT_TRUE(rig.waitUntil([&] { return !player.state().table.trickCollectAnimating(); }, 5s));

    ASSERT_TRUE(player.playUntil(HokmPhase::gameEnd));
    ASSERT_TRUE(player.state().rules.matchHumanWon.has_value());
    // The losing side's score counts too, so the sum may exceed the target: with a target of 7, a
    // 7 to 4 match gives 11.
    EXPECT_GE(handsPlayed(), player.state().rules.targetHands);

    rig.item("gameEnd");
    rig.wait(4s);
    rig.click("exitMatch");
    rig.item("home");
    const auto account = rig.server().control("account");
    EXPECT_EQ(UserCoinService::balance().value(), account["coins"].toInteger());
    EXPECT_EQ(UserCupService::balance().value(), account["cups"].toInteger());
}

TEST_P(WholeMatch, ALostMatchIsLeftWithOneToast)
{
    sitDown();
    ASSERT_TRUE(player.playUntilOwnTurn());
    const auto counting = countGoneToasts();

    // Forgotten before the cut, so that the reconnecting client cannot find its match again.
    rig.server().forgetMatches();
    rig.server().cutSockets();
    rig.item("home", 1min);
    // Leaves time for a repeated toast to arrive, which the exact count would then catch.
    rig.wait(10s);
    EXPECT_EQ(goneToasts, 1);
}

TEST_P(WholeMatch, TryingAgainAfterAnOutageFindsTheMatchGoneAndLeaves)
{
    sitDown();
    ASSERT_TRUE(player.playUntilOwnTurn());
    const auto counting = countGoneToasts();

    rig.server().setReachable(false);
    auto& retry = rig.item("retryConnection");
    // Done while the server is still unreachable, so no attempt to reconnect can reach the match
    // before it is gone.
    rig.server().forgetMatches();
    rig.server().setReachable(true);
    rig.click(retry);
    rig.item("home", 1min);
    rig.wait(10s);
    EXPECT_EQ(goneToasts, 1);
}

TEST_P(WholeMatch, APlayerWhoLeavesDuringAnOutageStillGetsHome)
{
    sitDown();
    ASSERT_TRUE(player.playUntilOwnTurn());

    rig.server().setReachable(false);
    rig.item("retryConnection");
    rig.click("leaveTable");
    rig.wait(5s);
    rig.click("yes");
    rig.wait(4s);
    rig.click("exitMatch");
    // The table must close while the server is still unreachable; only the arrival at home may
    // need the connection back.
    EXPECT_TRUE(rig.waitUntil([&] { return !rig.find("tableLayer"); }, 1min));
    rig.server().setReachable(true);
    rig.item("home", 1min);
}

TEST_P(WholeMatch, OnlyAFiveSecondAbsenceAsksForTheTableAgain)
{
    sitDown();
    ASSERT_TRUE(player.playUntilOwnTurn());
    int viewRequests = 0;
    // The filter serves as a counter: it answers false for every message and adds 1 when both
    // texts occur in it.
    rig.server().dropMessages([&](const QByteArray& message) {
        viewRequests += message.contains("match_data_send") && message.contains(R"("op_code":"5")");
        return false;
    });
    const auto awayFor = [&](Milliseconds span) {
        rig.window().hide();
        rig.wait(span);
        rig.window().show();
        rig.window().requestActivate();
        rig.wait(100ms);
        // Hands back the count and resets it to 0, so each absence is measured by itself.
        return std::exchange(viewRequests, 0);
    };

    EXPECT_EQ(appLifecycle().value(), AppLifecycleState::resumed);
    EXPECT_EQ(awayFor(4900ms), 0);
    EXPECT_EQ(awayFor(5s), 1);
    // The table says goodbye to the server when the rig closes it, after the counter above has gone.
    rig.server().dropMessages({});
}

// The empty prefix and the name function give test names such as
// WholeMatch.ALostMatchIsLeftWithOneToast/OfFour.
INSTANTIATE_TEST_SUITE_P(, WholeMatch,
                         testing::Values(Table{"OfFour", GameplayLevelId::beginner, {}},
                                         Table{"OfThree", GameplayLevelId::unrivaled, {{"coins", 50000}}, 3}),
                         [](const auto& info) { return info.param.name; });
