/*
 * Plays lost connections and match endings against a scripted server and checks that the
 * controller recovers or closes the table once. start opens a match, current is the view the
 * server gives when asked, show and push deliver messages, and pass lets time go by. The tests
 * then read the controller's state, the messages it sent, and the counts of losses and closures.
 * The distinction that runs through them is between a server that does not answer, where recovery
 * goes on, and one that says the match is gone, where it ends.
 */
#include "services/backend/backend_connectivity_service.h"
#include "services/backend/nakama_client_service.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/game/active_match_session_service.h"
#include "services/match/link/link_watch.h"
#include "services/match/link/match_ending.h"
#include "services/match/moves/trump_choice.h"
#include "services/match/scripted_match.h"
#include "services/wallet/balance_service.h"

using enum MatchConnectionStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using MatchLink = ScriptedMatch;
using MatchEnd = ScriptedMatch;

// Cards and tricks fit together as in a real hand: 9 held and 4 played make 13, as do 7 and 6
// below.
const ScriptedView othersTurn{.phase = "playing", .turn = 1, .cards = 9, .tricks = {2, 2}};
const ScriptedView ownTurn{.phase = "playing", .cards = 7, .tricks = {3, 3}};

QJsonObject endedWithWinFor(const QString& userId)
{
    const QJsonObject entry{
        {"user_id", userId}, {"won", true}, {"payout_coins", 500}, {"balances", QJsonObject{{"coins", 77}}}};
    return {{"settlements", QJsonArray{entry}}};
}

} // namespace

TEST_F(MatchLink, ShortOutageIsMendedEvenThoughTheBackendIsBackFirst)
{
    start(othersTurn);
    dropSocket();
    // The backend is back after 2 s, before the match is. The player's turn can then be reached
    // only by fetching the new view.
    BackendConnectivityService::markOffline();
    current = ownTurn;
    pass(2s);
    BackendConnectivityService::markOnline();
    pass(2s);
    EXPECT_TRUE(state().canHumanPlay());
    EXPECT_EQ(controller->connectionStatus(), connected);
    EXPECT_EQ(losses, 0);
}

TEST_F(MatchLink, ANewSocketCountsOnlyOnceTheMatchIsHeardOnIt)
{
    start(othersTurn);
    dropSocket();
    NakamaWebsocketService::connect();
    pass(1s);
    // Hearing the match on the new socket settles the recovery, so no further view is asked for in
    // the next 5 s. After the second drop nothing is shown, and the controller has to fetch the
    // view itself.
    show(othersTurn);
    pass(5s);
    EXPECT_THAT(sent(MatchOpcode::requestView), SizeIs(1));

    dropSocket();
    NakamaWebsocketService::connect();
    current = ownTurn;
    pass(4s);
    EXPECT_TRUE(state().canHumanPlay());
}

TEST_F(MatchLink, WhicheverResyncFindsTheMatchGoneSaysSoOnce)
{
    start(othersTurn);
    acceptsJoins = false;
    dropSocket();
    pass(20s);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(controller->connectionStatus(), disconnected);

    // The first resync learns that the match is gone. The later attempts find it already ended and
    // must not announce it again.
    server.answerRpc("active_match_status", {{"available", false}});
    EXPECT_FALSE(await(controller->link().resync()));
    EXPECT_TRUE(await(controller->link().resync()));
    await(controller->link().handleAppResumed(true));
    EXPECT_THAT(unavailable, ElementsAre(TableClosure::gone));
    EXPECT_TRUE(ActiveMatchSessionService::wasAbandoned("match"));
}

TEST_F(MatchLink, AFirstJoinLostWithTheLinkLeavesTheMatchToTheRecovery)
{
    acceptsJoins = false;
    // Neither the join nor the status call gets an answer, which proves nothing about the match.
    // It counts as a loss, not as abandoned, and a later resync can still join.
    server.failNext("active_match_status", Fate::unreachable, 2);
    start(othersTurn);
    EXPECT_THAT(unavailable, IsEmpty());
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(ActiveMatchSessionService::wasAbandoned("match"));

    acceptsJoins = true;
    EXPECT_TRUE(await(controller->link().resync()));
    EXPECT_EQ(controller->connectionStatus(), connected);
    EXPECT_EQ(state().rules.teamTricks, (TeamCounts{2, 2}));
}

TEST_F(MatchLink, AFirstJoinThatTheServerCannotPlaceEndsTheMatch)
{
    acceptsJoins = false;
    server.answerRpc("active_match_status", {{"available", false}});
    start(othersTurn);
    EXPECT_THAT(unavailable, ElementsAre(TableClosure::gone));
    EXPECT_TRUE(controller->ending().isGone());
}

TEST_F(MatchLink, AMatchThatFallsSilentIsAskedAfter)
{
    start(othersTurn);
    // Two quiet minutes are no loss as long as the server still answers when asked.
    pass(2min);
    EXPECT_EQ(controller->connectionStatus(), connected);

    // Now no view comes back, so the status call has to supply the result and the 500 coins lost.
    current.reset();
    server.answerRpc("active_match_status", {{"finished", true}, {"won", false}, {"coin_delta", -500}});
    pass(34s);
    EXPECT_EQ(state().rules.matchHumanWon, false);
    EXPECT_EQ(state().rules.matchPayoutCoins, -500);
}

TEST_F(MatchLink, HakemGetsThePickerAfterADropBeforeTheDeal)
{
    start({.phase = "opening_wait"});
    dropSocket();
    // The view jumps from waiting to the choice of trump. The picker must open although the deal
    // between them was missed.
    current = {.phase = "trump_choice", .cards = 5};
    pass(9s);
    EXPECT_TRUE(controller->trump().isOpen());
}

TEST_F(MatchLink, AnOutageThatEndsInTheNextHandLeavesNothingOfTheLast)
{
    start(othersTurn);
    dropSocket();
    // The tricks 2:2 belonged to the hand that ended during the outage, so they go back to 0:0
    // while the score follows the view.
    current = {.phase = "second_deal", .cards = 13, .scores = {0, 1}};
    pass(4s);
    EXPECT_EQ(state().rules.teamTricks, (TeamCounts{0, 0}));
    EXPECT_EQ(state().rules.teamScores, (TeamCounts{0, 1}));
    pass(15s);
    EXPECT_THAT(sent(MatchOpcode::openingFinished), SizeIs(1));

    // The server still reports the second deal, so the first message may have been lost and a
    // resync sends it again.
    await(controller->link().resync());
    EXPECT_THAT(sent(MatchOpcode::openingFinished), SizeIs(2));
}

TEST_F(MatchLink, AnOutageThatEndsAtTheEndOfAHandLeavesTheNextHandToBeDealt)
{
    start(othersTurn);
    dropSocket();
    // The outage hides the last tricks, so the result of the hand arrives at once. Its ending must
    // not block the deal that follows, whose completion is reported once.
    const QJsonObject result{{"delta", 1}, {"is_kot", false}, {"scoring_team", 0}};
    current = {.phase = "hand_end", .tricks = {7, 3}, .scores = {1, 0}, .more = {{"last_hand_result", result}}};
    pass(10s);
    EXPECT_EQ(state().rules.teamScores, (TeamCounts{1, 0}));
    show({.phase = "opening_wait", .scores = {1, 0}});
    show({.phase = "opening_deal", .cards = 5, .scores = {1, 0}});
    show({.phase = "second_deal", .cards = 13, .scores = {1, 0}});
    pass(20s);
    EXPECT_THAT(sent(MatchOpcode::openingFinished), SizeIs(1));
}

TEST_F(MatchLink, ABlankRosterClosesTheTableOnce)
{
    // Four players without any data mean that there is no table left to show.
    const QJsonObject nobody;
    start({.phase = "playing", .more = {{"players", QJsonArray{nobody, nobody, nobody, nobody}}}});
    EXPECT_THAT(unavailable, ElementsAre(TableClosure::gone));
    EXPECT_TRUE(controller->ending().isGone());
}

TEST_F(MatchEnd, OwnSettlementIsAppliedShownAndAcknowledged)
{
    start(othersTurn);
    // With the sync refused, the 77 coins can only come from the balances inside the settlement.
    server.refuseRpc("player_sync", 500, "down");
    auto ended = endedWithWinFor(NakamaClientService::userId());
    ended["mode"] = "period";
    push(MatchOpcode::matchEnded, ended);
    pass(1s);
    EXPECT_EQ(state().phase, HokmPhase::gameEnd);
    EXPECT_EQ(state().rules.matchPayoutCoins, 500);
    EXPECT_EQ(UserCoinService::balance().value(), 77);
    EXPECT_THAT(server.calls("profile_record_casual_match"), SizeIs(1));
    EXPECT_THAT(server.calls("match_result_ack"), SizeIs(1));
    EXPECT_EQ(ActiveMatchSessionService::readSnapshot(), std::nullopt);
}

TEST_F(MatchEnd, WithoutAUserIdNoSettlementIsTheOwn)
{
    start(othersTurn);
    // Signed out, the player's id is empty and so is the one in the settlement. Two empty ids must
    // not count as a match, or a stranger's win would be credited.
    NakamaClientService::clearSession();
    push(MatchOpcode::matchEnded, endedWithWinFor(""));
    pass(1s);
    EXPECT_EQ(state().phase, HokmPhase::gameEnd);
    EXPECT_EQ(state().rules.matchHumanWon, std::nullopt);
    EXPECT_NE(UserCoinService::balance().value(), 77);
}

TEST_F(MatchEnd, ForfeitStopsThePresentationAndLeavesOnce)
{
    start({.phase = "opening_deal", .cards = 5});
    controller->ending().forfeit();
    // Forfeiting has already left the match, so dismissing adds no second message. The view shown
    // afterwards must not bring the cards back.
    controller->ending().dismiss();
    show(ownTurn);
    pass(10s);
    EXPECT_EQ(state().phase, HokmPhase::gameEnd);
    EXPECT_EQ(state().rules.matchHumanWon, false);
    EXPECT_FALSE(state().anyHandHasCards());
    EXPECT_THAT(sent(MatchOpcode::leave), SizeIs(1));
}

TEST_F(MatchEnd, CancellationPassesItsReasonOn)
{
    start(othersTurn);
    // A cancelled match has no winner; the reason decides which closure is reported.
    push(MatchOpcode::matchEnded, {{"cancelled", true}, {"reason", "host_left"}});
    pass(1s);
    EXPECT_THAT(unavailable, ElementsAre(TableClosure::hostLeft));
    EXPECT_TRUE(ActiveMatchSessionService::wasAbandoned("match"));
}

TEST(TableClosureTest, TheServersWordsForAClosedTableAreReadOnce)
{
    using enum TableClosure;
    // The whole word has to match: "host_left_early" is other, not hostLeft. No reason at all
    // means gone.
    const std::pair<const char*, TableClosure> cases[] = {
        {"host_left", hostLeft}, {"player_left", playerLeft}, {"closed", closed}, {"", gone},
        {"unavailable", gone},   {"host_left_early", other},
    };
    for (const auto& [words, closure] : cases)
        EXPECT_EQ(tableClosureOf(words), closure) << words;
}
