/*
 * Runs the ranked queue session against a development server and checks how queue replies and
 * lobby snapshots are parsed. The fixture signs in, sets the account to 1000 coins and collects
 * each published result; reaches then advances the test clock until a wanted status turns up. A
 * session goes from start through waiting to ready, and tests disturb that path with lost replies,
 * cut sockets, vanished lobbies or malformed figures. The format tests call fromJson directly and
 * need no session.
 */
#include "core/logging/app_logger.h"
#include "devserver/server.h"
#include "devserver/wire/realtime.h"
#include "server/online_test.h"
#include "services/backend/nakama_client_service.h"
#include "services/matchmaking/matchmaking_repository.h"
#include "services/matchmaking/ranked_matchmaking_session.h"
#include "services/profile/local_user_profile.h"
#include "services/wallet/balance_service.h"
#include "support/test_environment.h"

#include <QJsonArray>

namespace {

using Status = MatchmakingStatus;

const auto level = GameplayLevel::builtIn(GameplayLevelId::beginner);

class Matchmaking : public SignedInTest {
protected:
    void SetUp() override
    {
        SignedInTest::SetUp();
        server.control("account", {{"coins", 1000}, {"display_name", "Sohrab"}});
    }

    bool reaches(Status status, Milliseconds limit = 20s)
    {
        // Only results published after this call count, so a status reached earlier does not
        // satisfy it. The list then holds this wait alone, which is why tests can read its front
        // as the first update since their last step.
        results.clear();
        return testClock().advanceUntil(
            [&] { return std::ranges::count(results, status, &MatchmakingQueueResult::status) > 0; }, limit);
    }

    QString joinLobby()
    {
        EXPECT_TRUE(await(session.start()));
        EXPECT_TRUE(reaches(Status::waiting));
        // Gives later updates time to arrive, so that the id comes from the latest result and not
        // from the first one that said waiting.
        testClock().advance(200ms);
        return results.back().matchId;
    }

    qint64 coinsOnServer() { return server.control("account")["coins"].toInteger(); }

    RankedMatchmakingSession session{level};
    std::vector<MatchmakingQueueResult> results;
    // Declared last because it uses both members above: it subscribes once they exist and is
    // destroyed before them, so no update can reach a list that is gone.
    Subscription listening = session.updates().subscribe([this](const auto& result) { results.push_back(result); });
};

} // namespace

TEST(MatchmakingFormats, ReadsPlayersLenientlyButRefusesWrongTypes)
{
    const auto result = MatchmakingQueueResult::fromJson(jsonOf(R"({"balances": 3, "slots": [
        {"role": "you", "user_id": "me", "is_found": true, "display_name": "Server's name"}, 7,
        {"role": "judge", "is_found": true, "level": 0, "vip": true},
        {"role": "partner", "user_id": " p ", "display_name": " Pari ", "is_found": true, "is_vip": false, "vip": true}
    ]})"));

    EXPECT_EQ(result.status, Status::waiting);
    EXPECT_FALSE(result.coins);
    // The bare 7 is no object and is dropped, which leaves three of the four entries.
    ASSERT_EQ(result.slots.size(), 3);
    // The own seat shows the local profile's name, whatever name the reply carries.
    EXPECT_EQ(result.slots[0].name, LocalUserProfile::displayName());
    const auto &stranger = result.slots[1], &partner = result.slots[2];
    // An unknown role is read as opponent, is_found does not count without a user id and a name,
    // level 0 means no level, and vip is used because is_vip is absent.
    EXPECT_TRUE(stranger.role == MatchingPlayerRole::opponent && !stranger.isFound && !stranger.level
                && stranger.isVip);
    // When both keys are present is_vip decides over vip. Spaces around the name and the id are
    // trimmed.
    EXPECT_TRUE(partner.name == "Pari" && partner.userId == "p" && partner.isFound && !partner.isVip);

    // One seat that is not found makes the whole list incomplete.
    EXPECT_FALSE(MatchmakingRepository::slotsAreComplete(result.slots));
    EXPECT_TRUE(MatchmakingRepository::slotsAreComplete({partner}));
    EXPECT_EQ(MatchmakingRepository::mergeSlots({partner}, {stranger}), MatchingSlots{partner});
    // Leniency ends at the match id: a number there refuses the whole reply.
    EXPECT_THROW(MatchmakingQueueResult::fromJson(jsonOf(R"({"match_id": 5})")), JsonError);
}

TEST(MatchmakingFormats, ReadsTheLobbyFiguresAndRefusesAWholeReplyForOneOfTheWrongType)
{
    const auto figures = MatchmakingQueueResult::fromJson(
        jsonOf(R"({"humans_found": 2.9, "wait_remaining_sec": 14, "lobby_end_unix": 1774094400.5, "entry_fee": 250})"));
    // Fractions are cut off, not rounded: 2.9 gives 2, and the half second of the lobby's end is
    // dropped.
    EXPECT_EQ(figures.humansFound, 2);
    EXPECT_EQ(figures.waitRemaining, 14s);
    EXPECT_EQ(figures.lobbyEndUnix, 1774094400);
    EXPECT_EQ(figures.entryFee, 250);
    const auto none = MatchmakingQueueResult::fromJson(jsonOf("{}"));
    // A missing count or wait reads as zero, but a missing end or fee stays empty, so an unknown
    // fee differs from a fee of nothing.
    EXPECT_TRUE(none.humansFound == 0 && none.waitRemaining == 0s && !none.lobbyEndUnix && !none.entryFee);

    for (const char* key : {"humans_found", "wait_remaining_sec", "lobby_end_unix", "entry_fee"}) {
        for (const QJsonValue& wrong : {QJsonValue("2"), QJsonValue(true), QJsonValue(QJsonObject())}) {
            // Status and match id are valid here, so only the spoilt figure can cause the error.
            const QJsonObject reply{{"status", "matched"}, {"match_id", "m"}, {key, wrong}};
            EXPECT_THROW(MatchmakingQueueResult::fromJson(reply), JsonError) << key;
        }
    }
}

TEST_F(Matchmaking, QueuesPaysAndFollowsTheLobbyUntilItIsReady)
{
    joinLobby();
    // The entry fee is 250, so 1000 coins become 750.
    EXPECT_EQ(UserCoinService::balance().value(), 750);
    ASSERT_TRUE(reaches(Status::ready));
    EXPECT_TRUE(MatchmakingRepository::slotsAreComplete(session.readySlots()));
    EXPECT_EQ(server.calls("matchmaking_queue").size(), 1);

    session.detachForPlay();
    // Across the detach and this cancel just one leave reaches the server, and it brings no
    // refund: the balance stays at 750.
    await(session.cancel());
    testClock().advance(1s);
    EXPECT_EQ(server.calls("matchmaking_queue_leave").size(), 1);
    EXPECT_EQ(coinsOnServer(), 750);
}

TEST_F(Matchmaking, ACancelDoesNotOvertakeTheRequestForASeat)
{
    // Connected before the latency is set, so that the 50 ms below fall within the slow queue
    // request and not within connecting.
    await(NakamaWebsocketService::connect());
    // Calls are slow until the server has seen a leave and quick from then on. A leave sent right
    // at the cancel could therefore finish before the queue request and find no seat to give up.
    server.setLatency([this] { return server.calls("matchmaking_queue_leave").empty() ? 500ms : 10ms; });
    await(session.start());
    testClock().advance(50ms);
    await(session.cancel());
    testClock().advance(2s);

    EXPECT_EQ(server.calls("matchmaking_queue").size(), 1);
    // The full 1000 shows that the seat did not survive the cancel with its fee taken.
    EXPECT_EQ(coinsOnServer(), 1000);
}

TEST_F(Matchmaking, AdoptsTheSeatWhoseReplyWasLostAfterBackingOff)
{
    server.failNext("matchmaking_queue", Fate::replyLost);
    await(session.start());
    // The session holds back for more than 13 seconds before it recovers. It then gets to ready
    // without a second queue call, so the player is not seated or charged twice.
    EXPECT_FALSE(reaches(Status::matched, 13s));
    EXPECT_TRUE(reaches(Status::ready));
    EXPECT_EQ(server.calls("matchmaking_queue").size(), 1);
}

TEST_F(Matchmaking, KeepsItsLobbyThroughADroppedSocket)
{
    const auto lobby = joinLobby();
    server.cutSockets();
    ASSERT_TRUE(reaches(Status::ready));
    // The first update after the cut has to say reconnecting, and the last must still name the
    // same lobby.
    EXPECT_TRUE(results.front().isReconnecting());
    EXPECT_EQ(results.back().matchId, lobby);
}

TEST(MatchmakingFormats, ReadsWhyTheQueueTurnedThePlayerAway)
{
    struct Case {
        const char* reply;
        bool insufficientCoins, lockedOut, stalled;
    };
    // For a failed status the message selects the reason, and at most one of the three flags is
    // set. A stalled status needs no message and also counts as failed. The last case has a
    // message that matches no reason, so it is a plain failure.
    for (const auto& [reply, insufficientCoins, lockedOut, stalled] : {
             Case{R"({"status": "failed", "message": "insufficient_coins"})", true, false, false},
             Case{R"({"status": "failed", "message": "gameplay_locked_other_device"})", false, true, false},
             Case{R"({"status": "failed", "message": "lobby_stalled"})", false, false, true},
             Case{R"({"status": "stalled"})", false, false, true},
             Case{R"({"status": "failed", "message": "no seat is free"})", false, false, false},
         }) {
        const auto result = MatchmakingQueueResult::fromJson(jsonOf(reply));
        EXPECT_TRUE(result.isFailed()) << reply;
        EXPECT_EQ(result.isInsufficientCoins(), insufficientCoins) << reply;
        EXPECT_EQ(result.isLockedOut(), lockedOut) << reply;
        EXPECT_EQ(result.isStalled(), stalled) << reply;
    }
}

TEST_F(Matchmaking, ReplacesALobbyThatDiedSilentlyAndExcludesIt)
{
    const auto dead = joinLobby();
    // The client is told nothing, so the session has to notice the silence by itself, within the
    // longer limit below.
    server.forgetMatches();
    ASSERT_TRUE(reaches(Status::ready, 30s));
    EXPECT_NE(results.back().matchId, dead);

    const auto calls = server.calls("matchmaking_queue");
    // The first request has no lobby to exclude, so the key is absent rather than empty. The last
    // one names the dead lobby, which keeps the queue from handing it out again.
    EXPECT_FALSE(calls.front().contains("exclude_match_ids"));
    EXPECT_EQ(calls.back()["exclude_match_ids"].toArray(), QJsonArray{dead});
}

TEST_F(Matchmaking, ReportsARefusalByTheGameplayLock)
{
    // Here the lock comes as a failed call with a code, not as a reply with a failed status, and
    // must still end as locked.
    server.refuseRpc("matchmaking_queue", 400, "gameplay_locked_other_device");
    await(session.start());
    EXPECT_TRUE(reaches(Status::locked));
}

TEST_F(Matchmaking, AQueueReplyWithAFigureOfTheWrongTypeSeatsNobody)
{
    QByteArray log;
    // The subscription has to be held in a variable for as long as records are wanted.
    const auto logging = AppLogger::records().subscribe([&](const QByteArray& record) { log += record; });
    // Apart from the count given as text this is a valid match, so a parser that skipped the bad
    // figure would report matched.
    server.answerRpc("matchmaking_queue",
                     jsonOf(R"({"status": "matched", "match_id": "m.1", "humans_found": "2", "entry_fee": 250})"));
    await(session.start());
    EXPECT_FALSE(reaches(Status::matched, 5s));
    EXPECT_TRUE(log.contains("queue poll failed"));
}

TEST_F(Matchmaking, ALobbySnapshotWithAFigureOfTheWrongTypeIsDropped)
{
    const auto lobby = joinLobby();
    QByteArray log;
    const auto logging = AppLogger::records().subscribe([&](const QByteArray& record) { log += record; });
    const auto seat = [](const char* role, const QString& userId) {
        return QJsonObject{{"role", role}, {"user_id", userId}, {"display_name", userId}, {"is_found", true}};
    };
    // Valid as it stands, with all four seats found. Each round below spoils one key of a copy.
    const QJsonObject full{{"status", "ready"},
                           {"slots",
                            QJsonArray{seat("you", NakamaClientService::userId()), seat("opponent", "b1"),
                                       seat("partner", "b2"), seat("opponent", "b3")}}};
    auto& realtime = server.core().realtime();

    for (const auto& [key, wrong] : std::vector<std::pair<const char*, QJsonValue>>{
             {"humans_found", "2"}, {"wait_remaining_sec", true}, {"lobby_end_unix", "soon"}, {"ready", 1}}) {
        // Otherwise the record of the previous round would satisfy the check of this one.
        log.clear();
        auto snapshot = full;
        snapshot[key] = wrong;
        realtime.send(lobby, NakamaClientService::userId(), 13, snapshot);
        EXPECT_FALSE(reaches(Status::ready, 100ms)) << key;
        EXPECT_TRUE(log.contains("lobby snapshot parse failed")) << key;
    }
    // The same snapshot unspoiled gets through, so the drops above were due to the bad key, and
    // the session still listens after them.
    realtime.send(lobby, NakamaClientService::userId(), 13, full);
    EXPECT_TRUE(reaches(Status::ready, 100ms));
}

TEST_F(Matchmaking, OnlyTheSameMatchCountsAsJoined)
{
    const auto lobby = joinLobby();
    LobbyLink link({});
    link.assumeJoined(lobby);
    // Only the text before the first dot is compared: for a lobby "m.1", "m.elsewhere" is the same
    // match.
    EXPECT_EQ(await(link.ensureJoined(lobby.section('.', 0, 0) + ".elsewhere")), MatchJoinOutcome::joined);
    EXPECT_NE(await(link.ensureJoined("another.match")), MatchJoinOutcome::joined);
}
