/*
 * Takes a private table through its life on the client: reading a lobby snapshot, making or
 * joining a table, playing, losing the link and leaving. CasualTableEntry::create and join yield
 * either a refusal or args with a session and a live connection, and await drives them to their
 * end. A second player works the same test server through direct rpc calls, so the client under
 * test can be host in one test and guest in the next. Time moves with the test clock, and the
 * filter given to dropMessages decides which socket messages are lost or merely noted.
 */
#include "core/data/json.h"
#include "core/logging/app_logger.h"
#include "server/online_test.h"
#include "server/test_player.h"
#include "services/backend/nakama_client_service.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/match/match_opcode.h"
#include "services/tables/casual_room_connection.h"
#include "services/tables/casual_table_entry.h"

namespace {

class PrivateTableRoom : public SignedInTest {
protected:
    void SetUp() override
    {
        SignedInTest::SetUp();
        server.control("vip", {{"days", 1}});
        friendOfHost.control("vip", {{"days", 1}});
    }

    // Filled in order of arrival by the lobby subscription, so back() is the latest state heard.
    std::vector<CasualLobbySnapshot> snapshots;
    // Shares the server with the client under test, so what one of them does at a table reaches
    // the other.
    TestPlayer friendOfHost{server, "Bita"};
};

// The text must be valid JSON, as the parse result is dereferenced unchecked. A field that cannot
// be read gives an empty optional instead. The table number is handed in from outside, so it is
// 4123 whatever the text says.
std::optional<CasualLobbySnapshot> snapshotOf(const char* text, CasualTableKind kind = CasualTableKind::exclusive)
{
    return tryRead(*Json::parse(text),
                   [kind](const Json& json) { return CasualLobbySnapshot::fromJson(json, kind, "4123"); });
}

} // namespace

TEST(PrivateTableLobby, ReadsWhatTheServerSaysAndKeepsNothingOfAMalformedSnapshot)
{
    // Only the stake is given, so all the other values checked are defaults or derived from it:
    // the prize is twice the stake, 2 * 300 = 600.
    const auto plain = snapshotOf(R"({"entry_coins": 300})");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->tableNumber, "4123");
    EXPECT_EQ(plain->prizeCoins, 600);
    EXPECT_EQ(std::tuple(plain->isHost, plain->playerCount, plain->targetHands, plain->ready),
              std::tuple(false, 4, 5, false));

    // Either a true ready flag or the status "ready" is enough. A status of the wrong type is
    // tolerated for a friendly table, where it just means not ready.
    const struct {
        const char* text;
        CasualTableKind kind;
        bool ready;
    } readiness[]{
        {R"({"ready": true})", CasualTableKind::exclusive, true},
        {R"({"status": "ready"})", CasualTableKind::exclusive, true},
        {R"({"ready": false, "status": "waiting"})", CasualTableKind::exclusive, false},
        {R"({"status": 1})", CasualTableKind::friendly, false},
    };
    for (const auto& [text, kind, ready] : readiness) {
        ASSERT_TRUE(snapshotOf(text, kind)) << text;
        EXPECT_EQ(snapshotOf(text, kind)->ready, ready) << text;
    }
    EXPECT_FALSE(snapshotOf(R"({"status": 1})")) << "an exclusive lobby's status is read strictly";
    // A wrong type loses the whole snapshot; it does not fall back to the default of four players.
    EXPECT_FALSE(snapshotOf(R"({"player_count": "four"})"));

    // Zero and negative times mean that no closing is due. Taken as seconds since the epoch they
    // would give a moment long past.
    for (const auto* closeAt : {"0", "-5"})
        EXPECT_FALSE(
            snapshotOf(qPrintable(QString(R"({"host_offline_close_at": %1})").arg(closeAt)))->hostOfflineCloseAt);
    EXPECT_EQ(snapshotOf(R"({"host_offline_close_at": 1700000000})")->hostOfflineCloseAt,
              QDateTime::fromSecsSinceEpoch(1'700'000'000));

    // Each entry gives whatever it holds: the bare string gives nothing, u1 has an id but no name,
    // and Kian has a name but an empty id. The two lists are therefore not parallel and must not
    // be matched by index.
    const auto absent = snapshotOf(R"({"disconnected": ["Sara", {"user_id": "u1"}, {"name": "Kian", "user_id": ""}]})");
    EXPECT_EQ(absent->disconnectedNames, QStringList{"Kian"});
    EXPECT_EQ(absent->disconnectedUserIds, QStringList{"u1"});
}

TEST_F(PrivateTableRoom, AFriendJoinsByTheCodeAndTheHostStartsTheMatch)
{
    const auto args = await(CasualTableEntry::create(PeriodTableDraft{.handCount = 3}));
    ASSERT_TRUE(args);
    const auto connection = args->connection;
    ASSERT_TRUE(connection);
    EXPECT_TRUE(args->session.isHost);
    EXPECT_EQ(args->session.seats.size(), 4);
    const auto subscription =
        connection->lobby().subscribe([this](const CasualLobbySnapshot& snapshot) { snapshots.push_back(snapshot); });

    const auto code = args->session.tableNumber;
    // The call exchanges the room code for the match id, and only with that id can the friend join
    // the match itself.
    const auto joined = friendOfHost.rpc("period_room_join", {{"code", code}});
    EXPECT_EQ(joined["match_id"].toString(), connection->matchId());
    EXPECT_EQ(friendOfHost.join(connection->matchId()), "");
    // The friend's seat shows in the host's session only once the server has told the host, hence
    // a wait on the condition with a limit.
    ASSERT_TRUE(testClock().advanceUntil([&] { return connection->toTableSession().occupiedCount() == 2; }, 5s));
    EXPECT_EQ(connection->toTableSession().seats[2].player.name, "Bita") << "the second person is the host's partner";

    // Bots take the seats that stay empty, slowly enough for a friend to come first.
    ASSERT_TRUE(testClock().advanceUntil([&] { return connection->toTableSession().isFull(); }, 1min));
    // The start is asked for with all four seats taken, and play goes live some time after the
    // call, not within it.
    connection->startGame();
    ASSERT_TRUE(testClock().advanceUntil([&] { return connection->playLive().value(); }, 10s));
    EXPECT_TRUE(connection->isStarted());
    ASSERT_TRUE(connection->matchedSlots());
    EXPECT_EQ(connection->matchedSlots()->size(), 4);
    // The ready snapshot is heard before the start of play.
    ASSERT_FALSE(snapshots.empty());
    EXPECT_TRUE(snapshots.back().ready);
    await(connection->dispose());
}

TEST_F(PrivateTableRoom, JoiningTakesOnlyTheDigitsAndKeepsTheRefusal)
{
    // No digit is left of "abc", so there is no number to look for. "99-99 9" shrinks to 99999, a
    // usable number without a table, and gets the more exact refusal notFound.
    const auto nothingTyped = await(CasualTableEntry::join(CasualTableKind::friendly, "abc"));
    EXPECT_FALSE(nothingTyped);
    EXPECT_EQ(nothingTyped.error(), TableEntryRefusal::failed);
    const auto unknown = await(CasualTableEntry::join(CasualTableKind::friendly, "99-99 9"));
    EXPECT_FALSE(unknown);
    EXPECT_EQ(unknown.error(), TableEntryRefusal::notFound);

    const auto created = friendOfHost.rpc("exclusive_table_create", {{"entry_coins", 1000}});
    const auto number = created["table_number"].toString();
    // The blanks around the number are dropped by the same rule, so a pasted number works.
    const auto args = await(CasualTableEntry::join(CasualTableKind::exclusive, " " + number + " "));
    ASSERT_TRUE(args);
    EXPECT_FALSE(args->session.isHost);
    EXPECT_EQ(args->session.tableNumber, number);
    EXPECT_EQ(args->session.entryCoins, 1000);
    EXPECT_EQ(args->session.occupiedCount(), 2);
    await(args->connection->dispose(true));
    // The host can still close the table, so the guest's departure has not ended it for the
    // others.
    EXPECT_EQ(friendOfHost.rpc("exclusive_table_close", {{"match_id", created["match_id"]}})["ok"].toBool(), true);
}

TEST_F(PrivateTableRoom, TheHostsLeaveClosesTheTableForItsGuests)
{
    const auto created = friendOfHost.rpc("period_room_create", {{"hand_count", 3}});
    const auto args = await(CasualTableEntry::join(CasualTableKind::friendly, created["room_code"].toString()));
    ASSERT_TRUE(args);
    std::vector<TableClosure> reasons;
    const auto subscription =
        args->connection->closed().subscribe([&](TableClosure closure) { reasons.push_back(closure); });
    friendOfHost.rpc("period_room_close", {{"match_id", created["match_id"]}});
    ASSERT_TRUE(testClock().advanceUntil([&] { return !reasons.empty(); }, 5s));
    // The closure has already come; these further seconds would let a second one show. The list
    // must still hold exactly one reason.
    testClock().advance(5s);
    EXPECT_EQ(reasons, std::vector{TableClosure::hostLeft});
}

TEST_F(PrivateTableRoom, AHostWhoGoesBeforeTheLobbyOpensGetsTheSeatAndTheStakeBack)
{
    // Asks the server for the balance at each call, so the checks do not depend on a figure cached
    // in the client.
    const auto coins = [this] { return server.control("account")["coins"].toInteger(); };
    const auto before = coins();
    const auto args = await(CasualTableEntry::create(ExclusiveTableDraft{.entryCoins = 2000}));
    ASSERT_TRUE(args);
    // The stake is taken when the table is made, before anybody else sits down.
    EXPECT_EQ(coins(), before - 2000);
    // What a hub does when it has closed while the table was being made.
    await(args->connection->dispose(true));
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(server.calls("exclusive_table_close").size(), 1);
    // A new table can be made at once, so the player is no longer held to the old one.
    EXPECT_TRUE(await(CasualTableEntry::create(PeriodTableDraft{})));
}

// A room slow to describe itself is a case that each caller has a rule for, and no fault of the client.
TEST_F(PrivateTableRoom, AHostWhoseLobbyIsLateComesInWithTheSeatsOfTheDraftAndAJoinerIsTurnedAway)
{
    std::vector<QByteArray> records;
    const auto logged = AppLogger::records().subscribe([&](const QByteArray& record) { records.push_back(record); });
    // Without these messages no lobby snapshot arrives in time. The rpc calls still work, so the
    // table exists on the server in both cases.
    server.dropMessages([](const QByteArray& message) { return message.contains(R"("op_code":"13")"); });

    const auto created = await(CasualTableEntry::create(PeriodTableDraft{}));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->session.occupiedCount(), 1) << "the host alone, in the seats of the draft";
    await(created->connection->dispose(true));
    const auto code = friendOfHost.rpc("period_room_create", {{"hand_count", 3}})["room_code"].toString();
    EXPECT_FALSE(await(CasualTableEntry::join(CasualTableKind::friendly, code)));

    // One warning comes from create and one from join. A late lobby is expected, so nothing may be
    // logged as an error or as uncaught.
    EXPECT_EQ(std::ranges::count_if(records,
                                    [](const QByteArray& record) {
                                        return record.contains("no lobby snapshot in time")
                                            && record.contains(R"("level":"WARN")");
                                    }),
              2);
    for (const auto& record : records)
        EXPECT_FALSE(record.contains("uncaught") || record.contains(R"("level":"ERROR")")) << record.constData();
}

// The server seats a player at the call, before the match is joined: one who is turned away after it must get up again.
TEST_F(PrivateTableRoom, AJoinThatCannotReachItsMatchGivesTheSeatAndTheStakeBack)
{
    // Gives the friend enough to cover the stake of 2000.
    friendOfHost.control("account", {{"coins", 50'000}});
    const auto number = friendOfHost.rpc("exclusive_table_create", {{"entry_coins", 2000}})["table_number"].toString();
    const auto coins = [this] {
        return server.control("account", {{"user_id", NakamaClientService::userId()}})["coins"].toInteger();
    };
    const auto before = coins();
    // Only the socket join is lost. The rpc before it is answered, so by then the player has a
    // seat and has paid.
    server.dropMessages([](const QByteArray& message) { return message.contains("match_join"); });
    EXPECT_FALSE(await(CasualTableEntry::join(CasualTableKind::exclusive, number)));
    // The seat and stake come back through one close call made by the client itself, as the friend
    // makes none here.
    EXPECT_EQ(server.calls("exclusive_table_close").size(), 1);
    EXPECT_EQ(coins(), before);
    // A filter stays until another replaces it, so this one, which drops nothing, lets the joins
    // through again.
    server.dropMessages([](const QByteArray&) { return false; });
    EXPECT_TRUE(await(CasualTableEntry::join(CasualTableKind::exclusive, number)))
        << "the player is free to sit down again";
}

TEST_F(PrivateTableRoom, TheRoomRejoinsAfterAnOutageAndTellsOnceWhenItsMatchIsGone)
{
    std::vector<QByteArray> sent;
    // Used as a tap: it returns false for every message, so nothing is lost, and it notes just the
    // joins and the messages with op code 5.
    server.dropMessages([&](const QByteArray& message) {
        if (message.contains("match_join") || message.contains(R"("op_code":"5")"))
            sent.push_back(message);
        return false;
    });
    const auto args = await(CasualTableEntry::create(PeriodTableDraft{.handCount = 3}));
    ASSERT_TRUE(args);
    const auto connection = args->connection;
    testClock().advance(1s);
    // Joined once to open the room, and once more by its keepalive, which then asks to be brought up to date.
    ASSERT_EQ(sent.size(), 3);
    // Match data travels as base64 text, so the empty object has to be looked for in its encoded
    // form.
    EXPECT_TRUE(sent.back().contains(QByteArray("{}").toBase64()));

    // Holds changes only. The subscription does not report the current value, or the list could
    // not be empty after the short outage.
    std::vector<bool> banner;
    const auto watching = connection->reconnecting().subscribe([&](bool shown) { banner.push_back(shown); });
    server.setReachable(false);
    testClock().advance(500ms);
    server.setReachable(true);
    // Long enough for a banner that was merely delayed to show itself.
    testClock().advance(10s);
    EXPECT_TRUE(banner.empty()) << "a short outage shows nothing";

    server.setReachable(false);
    testClock().advance(5s);
    EXPECT_EQ(banner, std::vector<bool>{true}) << "however often the socket is tried meanwhile";
    server.setReachable(true);
    ASSERT_TRUE(testClock().advanceUntil([&] { return !connection->reconnecting().value(); }, 20s));
    EXPECT_EQ(banner, (std::vector<bool>{true, false}));

    std::vector<TableClosure> reasons;
    const auto closing = connection->closed().subscribe([&](TableClosure closure) { reasons.push_back(closure); });
    // The matches go before the sockets are cut, so the rejoin that follows finds its match
    // missing. Thirty seconds leave room for further tries, yet the closure is told once.
    server.forgetMatches();
    server.cutSockets();
    testClock().advance(30s);
    EXPECT_EQ(reasons, std::vector{TableClosure::gone});
    await(connection->dispose());
}

// A rejoin still waiting for its answer when the room goes must come to nothing: not a join, nor a touch of what is
// gone.
TEST_F(PrivateTableRoom, ARejoinThatOutlivesItsRoomEndsQuietly)
{
    // Both variables are captured by reference, so the test can start holding joins later without
    // a new filter. A join is counted before it is held back, so lost tries count too.
    int joins = 0;
    bool holdJoins = false;
    server.dropMessages([&](const QByteArray& message) {
        if (!message.contains("match_join"))
            return false;
        ++joins;
        return holdJoins;
    });
    // The result of create ends with the if, so args is the only copy this test keeps and its
    // reset lets go of the connection while the rejoin is still pending.
    std::optional<CasualPlayRouteArgs> args;
    if (auto created = await(CasualTableEntry::create(PeriodTableDraft{.handCount = 3})))
        args = *created;
    ASSERT_TRUE(args);
    testClock().advance(1s);
    holdJoins = true;
    // Opening the room has already sent joins, so the later checks count from here.
    const int joinsBefore = joins;
    auto rejoin = args->connection->ensureJoined();
    testClock().advance(1s);
    ASSERT_EQ(joins, joinsBefore + 1);
    ASSERT_FALSE(rejoin.isDone());

    const auto dispose = args->connection->dispose();
    await(dispose);
    args.reset();
    // Lets the unanswered join run out of time after its room is gone. The task must finish, and
    // the count shows that it did not try again.
    testClock().advance(20s);
    EXPECT_TRUE(rejoin.isDone());
    EXPECT_EQ(joins, joinsBefore + 1);
}
