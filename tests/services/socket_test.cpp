/*
 * Drives NakamaWebsocketService over a scripted transport and checks what it sends, what it passes
 * on and how joins, rejoins and deliveries end. When the service opens a socket, the transport
 * keeps its handlers in client. A test plays the server by calling opened(), received() or
 * closed() on them, and reads the opened count and the sent frames to see how the service reacted.
 * Time-outs and back-offs run on the test clock.
 */
#include "core/logging/app_logger.h"
#include "core/net/web_socket.h"
#include "server/online_test.h"
#include "services/backend/nakama_websocket_service.h"

using namespace NakamaWebsocketService;
using enum MatchJoinOutcome;
using testing::ElementsAre;

namespace {

// The test plays the server's part frame by frame, with frames recorded from a real one.
struct ScriptedSockets final : WebSocketTransport {
    // Writes into the transport's own list, so sent keeps the frames of all sockets in order, even
    // after a connection is gone.
    struct Connection final : WebSocketConnection {
        QByteArrayList* sent;

        void send(const QByteArray& message) override { *sent << message; }
    };

    int opened = 0;
    WebSocketHandlers client;
    QByteArrayList sent;

    std::unique_ptr<WebSocketConnection> open(const QUrl&, WebSocketHandlers handlers) override
    {
        ++opened;
        // Replaced at each open, so after a reconnect client speaks for the newest socket.
        client = std::move(handlers);
        auto connection = std::make_unique<Connection>();
        connection->sent = &sent;
        return connection;
    }
};

class Socket : public SignedInTest {
protected:
    Socket() { WebSocket::setTransport(wire); }

    // connect() answers true while the handshake is still pending; opened() is what ends it. Tests
    // that skip this helper start without an open socket.
    void open()
    {
        ASSERT_TRUE(await(connect()));
        wire->client.opened();
    }

    const std::shared_ptr<ScriptedSockets> wire = std::make_shared<ScriptedSockets>();
};

} // namespace

TEST_F(Socket, FramesWaitForTheHandshakeAndDataMayPrecedeTheJoinReply)
{
    QStringList heard;
    const auto listening = matchData().subscribe(
        [&](const MatchData& message) { heard << QString::number(message.opCode) + message.data; });
    const auto notices = notifications().subscribe([&](const auto& notice) { heard << QString::number(notice.code); });

    // No socket has been asked for yet, so this message is lost, while the one sent after
    // joinMatch() waits behind the join until the handshake ends.
    sendMatchData("m", 1, "dropped");
    const auto join = joinMatch("m");
    connect();
    sendMatchData("m", 2, R"({"a":1})");
    EXPECT_EQ(wire->opened, 1);
    EXPECT_TRUE(wire->sent.isEmpty());
    wire->client.opened();
    EXPECT_THAT(wire->sent,
                ElementsAre(R"({"cid":"1","match_join":{"match_id":"m"}})",
                            R"({"match_data_send":{"data":"eyJhIjoxfQ==","match_id":"m","op_code":"2"}})"));

    // Only the first match data and the notification reach the subscribers. The presence event,
    // the data from user b and the two malformed frames must not be heard, and the reply with cid
    // 1 settles the join.
    for (const auto* frame : {
             R"({"match_data":{"match_id":"m", "op_code":"1", "data":"eyJoZWxsbyI6MX0=", "reliable":true}})",
             R"({"match_presence_event":{"match_id":"m", "joins":[{"user_id":"a"}]}})",
             R"({"match_data":{"match_id":"m", "presence":{"user_id":"b"}}})",
             R"({"match_data":{"match_id":7}})",
             "not JSON",
             R"({"notifications":{"notifications":[{"subject":"lock", "content":"{}", "code":1101}]}})",
             R"({"cid":"1", "match":{"match_id":"m", "authoritative":true}})",
         })
        wire->client.received(frame);
    EXPECT_EQ(await(join), joined);
    EXPECT_THAT(heard, ElementsAre(R"(1{"hello":1})", "1101"));
}

TEST_F(Socket, OnlyTheMatchItselfIsHeardAndAPeersDataIsDroppedWithAWarning)
{
    QStringList heard;
    const auto listening =
        matchData().subscribe([&](const MatchData& message) { heard << QString::number(message.opCode); });
    QByteArray log;
    const auto logging = AppLogger::records().subscribe([&](const QByteArray& record) { log += record; });
    open();

    // {"status":"ready"} as a lobby snapshot: once from a peer at the table, once from the match.
    for (const auto* frame : {
             R"({"match_data":{"match_id":"m", "presence":{"user_id":"peer", "session_id":"s", "username":"p"},)"
             R"( "op_code":"13", "data":"eyJzdGF0dXMiOiJyZWFkeSJ9", "reliable":true}})",
             R"({"match_data":{"match_id":"m", "presence":{}, "op_code":"12"}})",
             R"({"match_data":{"match_id":"m", "op_code":"13", "data":"eyJzdGF0dXMiOiJyZWFkeSJ9", "reliable":true}})",
         })
        wire->client.received(frame);
    testClock().advance(1ms);
    EXPECT_THAT(heard, ElementsAre("13"));
    // The count is 2 because a presence object marks the sender as a client even when it is empty,
    // as in the frame with op code 12.
    EXPECT_EQ(log.count("match data from a client dropped"), 2);
    EXPECT_TRUE(log.contains("peer"));
}

TEST_F(Socket, JoinTellsAGoneMatchFromAFailure)
{
    open();
    // Follows the service's numbering: each join takes the next cid, so the first reply carries 1
    // and the fourth 4.
    int id = 0;
    for (const auto& [message, outcome] : {std::pair("Match not found", matchUnavailable),
                                           {"not in roster", matchUnavailable},
                                           {"Match join rejected", matchUnavailable},
                                           {"Match is not currently accepting join requests", failed}}) {
        const auto join = joinMatch("m");
        wire->client.received(QString(R"({"cid":"%1", "error":{"message":"%2"}})").arg(++id).arg(message).toUtf8());
        EXPECT_EQ(await(join), outcome) << message;
    }

    // No reply comes, so the join has to give up by itself within 8 s. The next one is allowed
    // 0ms, since a closed socket must fail it at once.
    EXPECT_EQ(await(joinMatch("m"), 8s), failed);
    const auto cutShort = joinMatch("m");
    wire->client.closed();
    EXPECT_EQ(await(cutShort, 0ms), failed);
    EXPECT_EQ(connectionState().value(), NakamaConnectionState::disconnected);
}

TEST_F(Socket, HandshakeThatNeverEndsIsGivenUp)
{
    await(connect());
    testClock().advance(10s);
    EXPECT_FALSE(isConnected());
}

TEST_F(Socket, RejoinOnAWorkingSocketDoesNotReconnectAndIsShared)
{
    open();
    const auto first = rejoinMatch("m", {.attempts = 2});
    // Both calls end together on a single join frame, and the unanswered join does not lead to a
    // second socket.
    EXPECT_EQ(await(rejoinMatch("m")), failed);
    EXPECT_TRUE(first.isDone());
    EXPECT_EQ(wire->opened, 1);
    EXPECT_EQ(wire->sent.size(), 1);
}

TEST_F(Socket, RejoinMakesAtMostTwoAttempts)
{
    const auto rejoin = rejoinMatch("m", {.attempts = 3});
    wire->client.closed();
    // The back-off ends between 999 ms and 1400 ms (999 + 401): one socket before, two after. The
    // second close then ends the rejoin, although 3 attempts were asked for.
    testClock().advance(999ms);
    EXPECT_EQ(wire->opened, 1);
    testClock().advance(401ms);
    wire->client.closed();
    EXPECT_EQ(await(rejoin), failed);
    EXPECT_EQ(wire->opened, 2);
}

TEST_F(Socket, SupersededRejoinStopsInItsBackOff)
{
    const auto rejoin = rejoinMatch("m", {.attempts = 2});
    wire->client.closed();
    // At 500 ms the back-off is still running, so no second socket has been opened.
    testClock().advance(500ms);
    supersedeRejoin();
    EXPECT_EQ(await(rejoin), failed);
    EXPECT_EQ(wire->opened, 1);
}

TEST_F(Socket, ForcedDeliveryJoinsOnANewSocketFirst)
{
    open();
    // The socket works, yet force opens another. The join takes cid 1 there, as nothing was joined
    // before, and the data has to be the last frame sent.
    const auto delivery = deliverMatchData("m", 2, "{}", Reconnect::force);
    EXPECT_EQ(wire->opened, 2);
    wire->client.opened();
    wire->client.received(R"({"cid":"1", "match":{"match_id":"m"}})");
    EXPECT_TRUE(await(delivery));
    EXPECT_TRUE(wire->sent.last().contains("match_data_send"));
}
