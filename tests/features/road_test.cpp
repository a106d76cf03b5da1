/*
 * Drives two whole journeys through the screens against the rig's server: from the terms through a
 * ranked match back to home, and from a match resumed at the start to a home screen that works.
 * ViewRig taps, types and waits, while a TablePlayer on the same rig plays the cards. Account
 * figures are read from the server as well as from the client's services, so a balance that
 * differs between the two fails the first journey.
 */
#include "features/table/hokm_table_view_model.h"
#include "rig/table_player.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/backend/rpc.h"
#include "services/game/match_result_pending_service.h"
#include "services/match/match_opcode.h"
#include "services/navigation/navigator.h"
#include "services/wallet/balance_service.h"

namespace {

// Looks only at the topmost screen, so a dialog with a page above it does not count, and an empty
// stack gives false.
bool aDialogIsOpen()
{
    const Screen* top = ScreenStack::instance().top();
    return top && !top->isPage();
}

// Whatever greets the new player on the way home, answered as briefly as the dialog allows.
void answerGreetings(ViewRig& rig)
{
    // Ends at the first three seconds in which no dialog comes up; the cap of eight stops a dialog
    // that keeps coming back from looping for ever.
    for (int answered = 0; answered < 8 && rig.waitUntil(aDialogIsOpen, 3s); ++answered) {
        // The first button found in this order wins, so a gift is claimed rather than put off.
        if (QQuickItem* button = rig.find("claimGift") ?: rig.find("later") ?: rig.find("gotIt"))
            rig.click(*button);
        else
            rig.press(Qt::Key_Escape);
        rig.settle();
    }
}

} // namespace

TEST(Road, FromTheTermsThroughARankedMatchBackHome)
{
    ViewRig rig;
    rig.start();
    for (int step = 0; step < 2; ++step) {
        rig.click("acceptTerms");
        rig.click("proceed");
    }
    rig.click("playAsGuest");
    rig.click("avatar-woman");
    rig.click("displayName");
    rig.type("Shirin");
    rig.press(Qt::Key_Return);
    rig.item("home");
    answerGreetings(rig);

    const auto beforeTheMatch = rig.server().control("account");
    rig.click("hokm_game");
    rig.item("levels");
    answerGreetings(rig);
    rig.click("level-beginner");
    // The guide's dialogs may or may not come, so each gets two seconds and its absence fails
    // nothing.
    if (rig.waitUntil([&] { return rig.find("gotIt"); }, 2s))
        rig.click("gotIt");
    if (rig.waitUntil([&] { return rig.find("startGame"); }, 2s))
        rig.click("startGame");
    rig.item("matching");

    TablePlayer player(rig);
    rig.item("tableLayer", 2min);
    ASSERT_TRUE(player.playUntil(HokmPhase::gameEnd));
    rig.item("gameEnd");
    // The guide's match, whose result shows neither coins nor cups, moves neither.
    const auto afterTheMatch = rig.server().control("account");
    EXPECT_EQ(afterTheMatch["coins"], beforeTheMatch["coins"]);
    EXPECT_EQ(afterTheMatch["cups"], beforeTheMatch["cups"]);
    rig.wait(4s);
    rig.click("exitMatch");

    rig.click("back");
    rig.item("home");
    // The welcome pack, which waited for the guide, explains what it adds until it is taken.
    answerGreetings(rig);
    const auto account = rig.server().control("account");
    EXPECT_EQ(UserCoinService::balance().value(), account["coins"].toInteger());
    EXPECT_EQ(UserCupService::balance().value(), account["cups"].toInteger());
    EXPECT_EQ(UserAsService::balance().value(), account["as"].toInteger());
}

TEST(Road, AfterAMatchResumedAtTheStartHomeComesToLife)
{
    ViewRig rig;
    rig.startSignedIn({}, [&] {
        // The match of a run that ended in the middle of it.
        bool isFull = false;
        // Subscribed before the match is joined, so that no snapshot slips by. The flag only ever
        // turns true: a later message without "ready" cannot undo it.
        const auto listening = NakamaWebsocketService::matchData().subscribe([&](const MatchData& message) {
            isFull |= message.opCode == MatchOpcode::lobbySnapshot && message.body()["ready"].valueOr(false);
        });
        const auto reply = await(Rpc::call("matchmaking_queue", {{"level_id", "beginner"}}));
        NakamaWebsocketService::joinMatch((*reply)["match_id"].required<QString>());
        ASSERT_TRUE(rig.waitUntil([&] { return isFull; }, 2min));
        rig.wait(10s);
    });
    rig.item("tableLayer", 1min);
    // The app went straight to the table, so home has not yet run its entry prompts.
    EXPECT_FALSE(MatchResultPendingService::homeReady());

    rig.click("leaveTable");
    rig.wait(5s);
    rig.click("yes");
    rig.wait(4s);
    rig.click("exitMatch");
    rig.item("home");
    EXPECT_TRUE(rig.waitUntil(MatchResultPendingService::homeReady, 5s)) << "the entry prompts never ran";
    // Counted only after the prompts have run, so that a sync of theirs is not taken for the
    // periodic refresh, which must come within the next 31 seconds.
    const auto syncs = rig.server().calls("player_sync").size();
    rig.wait(31s);
    EXPECT_GT(rig.server().calls("player_sync").size(), syncs) << "the home screen does not refresh";
}
