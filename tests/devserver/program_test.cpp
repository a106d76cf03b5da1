// The real program, over real loopback sockets and in real time.
#include "core/data/json.h"
#include "core/net/web_socket.h"
#include "support/test_environment.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

namespace {

// An upper bound for one wait and no delay: a wait ends as soon as its event comes.
constexpr int patienceMs = 30'000;

// The values are the WebSocket opcodes, which clientFrame puts in the low four bits of a frame's
// first byte.
enum class Opcode { text = 0x1, binary = 0x2 };

// A client frame, masked by the zero key so that its payload stands as written. Short payloads only.
QByteArray clientFrame(Opcode opcode, const QByteArray& payload)
{
    QByteArray frame;
    // 0x80 in the first byte marks the last fragment and in the second byte a masked payload. The
    // length shares its byte with that bit and must stay below 126, since 126 and 127 announce a
    // longer length field. "hello" gives 81 85 00 00 00 00 and then its five bytes.
    frame.append(char(0x80 | int(opcode))).append(char(0x80 | payload.size())).append(4, '\0');
    return frame + payload;
}

// Speaks the socket's frames itself, to see the server's bytes as they are.
class RawSocket {
public:
    // Blocks until the server has answered the upgrade request. The request is written before the
    // connection stands, and QTcpSocket keeps it until then.
    RawSocket(const QString& port, const QByteArray& token)
    {
        m_socket.setProxy(QNetworkProxy::NoProxy);
        m_socket.connectToHost("127.0.0.1", port.toUShort());
        m_socket.write("GET /ws?token=" + token
                       + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                         "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                         "Sec-WebSocket-Version: 13\r\n\r\n");
        while (!m_received.contains("\r\n\r\n") && m_socket.waitForReadyRead(patienceMs))
            m_received += m_socket.readAll();
        // The server's first frames may arrive in the same read as the response head, so only the
        // head is cut off and the rest is kept for readToEnd.
        m_received.remove(0, m_received.indexOf("\r\n\r\n") + 4);
    }

    void write(const QByteArray& frames)
    {
        m_socket.write(frames);
        m_socket.flush();
    }

    // All the frames that came after the handshake, once the server has ended the connection.
    QByteArray readToEnd(int patienceMs)
    {
        // The limit starts anew with every arrival, so it bounds the silence between two reads and
        // not the whole call.
        while (m_socket.state() == QAbstractSocket::ConnectedState && m_socket.waitForReadyRead(patienceMs))
            m_received += m_socket.readAll();
        // Tells a connection that the server ended from a wait that merely ran out.
        EXPECT_EQ(m_socket.state(), QAbstractSocket::UnconnectedState);
        // Bytes that came together with the close can still be in the buffer when the loop stops.
        return m_received + m_socket.readAll();
    }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};

// The length is given because the second byte is zero, at which a plain C string would end. 0x88
// is a final close frame, and 0x00 says that it is unmasked and empty.
const QByteArray emptyCloseFrame("\x88\x00", 2);

// Runs the server as a child process and talks to it over HTTP. A test calls start() before
// anything that needs the port, and may stop and start again on the same state file.
class Program : public testing::Test {
protected:
    // Without this, the network manager and the web sockets could take a proxy from the system's
    // settings for the loopback address.
    Program() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }
    ~Program() override { stop(); }

    void start()
    {
        server.start(HOKM_DEVSERVER, {"--port", "0", "--key", "k", "--control", "--state", stateFile});
        ASSERT_TRUE(server.waitForReadyRead(patienceMs));
        // Port 0 lets the system choose a free port, so the number is read from the end of the
        // program's first line, behind its last colon. A restart reads it afresh.
        port = server.readLine().trimmed().split(':').last();
    }

    void stop()
    {
        // A kill gives the program no chance to save anything on its way out. Waiting for its end
        // matters as much, because the next start opens the same state file.
        server.kill();
        server.waitForFinished();
    }

    Json post(const QString& path, const QByteArray& authorization, const QByteArray& body)
    {
        QNetworkRequest request(QUrl("http://127.0.0.1:" + port + path));
        request.setRawHeader("Authorization", authorization);
        request.setRawHeader("Content-Type", "application/json");
        const std::unique_ptr<QNetworkReply> reply(network.post(request, body));
        // The wait runs the event loop, without which the request would make no progress.
        QSignalSpy(reply.get(), &QNetworkReply::finished).wait(patienceMs);
        return Json::parse(reply->readAll()).value_or(Json());
    }

    QByteArray signIn()
    {
        // Also serves as a sign of life: an empty token means that the server did not sign the
        // device in.
        return post("/v2/account/authenticate/device", key, R"({"id":"device-aaaa-0001"})")["token"].text().toUtf8();
    }

    // Basic credentials with the user name "k" and no password, which must match the --key given
    // in start().
    const QByteArray key = "Basic " + QByteArray("k:").toBase64();
    const QString stateFile = testDataFolder() + "/state.sqlite";
    QProcess server;
    QString port;
    QNetworkAccessManager network;
};

TEST_F(Program, KeepsAccountsAndSessionsWhenItIsKilled)
{
    start();
    const auto token = signIn();
    post("/control/account", key, R"({"coins":123})");
    // Killed right after the answer, so the coins must be in the state file by the time the
    // request is answered.
    stop();
    start();
    // The token comes from the first process, so the second one must have read the session as well
    // as the coins.
    EXPECT_EQ(post("/v2/rpc/wallet_sync?unwrap", "Bearer " + token, "{}")["balances"]["coins"].valueOr(0), 123);
    EXPECT_FALSE(QFile::permissions(stateFile) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Program, ServesTheSocketOnTheSamePort)
{
    start();
    const auto token = signIn();
    const auto table = post("/v2/rpc/matchmaking_queue?unwrap", "Bearer " + token, R"({"level_id":"beginner"})");

    QWebSocket stranger;
    stranger.open(QUrl("ws://127.0.0.1:" + port + "/ws?token=garbage"));
    QSignalSpy admitted(&stranger, &QWebSocket::connected);
    ASSERT_TRUE(QSignalSpy(&stranger, &QWebSocket::disconnected).wait(patienceMs));
    // A refused handshake ends in disconnected without a connected before it. A server that let
    // the stranger in and then closed the link would fail here.
    EXPECT_TRUE(admitted.isEmpty());

    QWebSocket socket;
    QSignalSpy received(&socket, &QWebSocket::textMessageReceived);
    socket.open(QUrl("ws://127.0.0.1:" + port + "/ws?token=" + token));
    ASSERT_TRUE(QSignalSpy(&socket, &QWebSocket::connected).wait(patienceMs));
    socket.sendTextMessage(R"({"match_join":{"match_id":")" + table["match_id"].text() + "\"}}");
    // The join's reply and the match's first data come in either order.
    const auto firstData = [&]() -> std::optional<Json> {
        for (const auto& message : received) {
            if (const auto envelope = Json::parse(message[0].toByteArray());
                envelope && (*envelope)["match_data"].isObject())
                return (*envelope)["match_data"];
        }
        return std::nullopt;
    };
    // Looks before it waits, as the data may already be among the recorded messages. A wait that
    // runs out ends the loop and leaves the failure to the next line.
    while (!firstData() && received.wait(patienceMs)) {}
    ASSERT_TRUE(firstData());
    EXPECT_EQ((*firstData())["op_code"].text(), "13");

    socket.sendTextMessage(QString(4097, 'x'));
    ASSERT_TRUE(QSignalSpy(&socket, &QWebSocket::disconnected).wait(patienceMs));
    EXPECT_EQ(socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
    // Closing one socket must leave the HTTP side of the port at work.
    EXPECT_FALSE(signIn().isEmpty());
}

// The game server's close frame has no status code (which QWebSocket reads as 1000), and nothing follows it.
TEST_F(Program, ClosesTheSocketWithoutAStatusCode)
{
    start();
    const auto token = signIn();
    for (const auto& [what, frames] : std::vector<std::pair<std::string, QByteArray>>{
             {"not JSON", clientFrame(Opcode::text, "hello")},
             {"an unknown key", clientFrame(Opcode::text, R"({"cid":"1","zzz":{}})")},
             {"a binary frame", clientFrame(Opcode::binary, R"({"ping":{}})")},
         }) {
        SCOPED_TRACE(what);
        // Each case needs a connection of its own, since the server ends the link after the first
        // bad frame.
        RawSocket socket(port, token);
        socket.write(frames);
        // Compared as hex so that a failure can be read. Equality also rules out any other frame
        // before or after the close.
        EXPECT_EQ(socket.readToEnd(patienceMs).toHex(' '), emptyCloseFrame.toHex(' '));
    }

    // The client's own socket reads no code: such a close ends the link like any other.
    std::unique_ptr<WebSocketConnection> client;
    bool isClosed = false;
    // The handlers take client by reference because opened needs the connection that open() has
    // yet to return.
    client = WebSocket::open(QUrl("ws://127.0.0.1:" + port + "/ws?token=" + token),
                             {.opened = [&] { client->send("hello"); },
                              .received = [](const QByteArray&) {},
                              .closed = [&] { isClosed = true; }});
    EXPECT_TRUE(QTest::qWaitFor([&] { return isClosed; }, patienceMs));
}

TEST_F(Program, ClosesTheSocketOfAClientThatAnswersNoPing)
{
    start();
    RawSocket socket(port, signIn());
    const QByteArray emptyPing("\x89\x00", 2);
    // RawSocket never sends a pong, which QWebSocket would do unasked. The wait is longer than
    // elsewhere, as it has to outlast the silence before the ping and the one between ping and
    // close.
    EXPECT_EQ(socket.readToEnd(40'000).toHex(' '), (emptyPing + emptyCloseFrame).toHex(' '));
}

// The HTTP parser beneath would read a broken chunked body for ever and hold a connection whose head it cannot take.
TEST_F(Program, AnswersABrokenOrHugeRequestAtOnceAndThenClosesItsConnection)
{
    start();
    const QByteArray device = "POST /v2/account/authenticate/device HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // The 8 MiB of "x" hold no hexadecimal chunk size, so the body is broken from its first byte.
    for (const auto& [what, bytes, statusLine] : std::vector<std::tuple<std::string, QByteArray, QByteArray>>{
             {"plain bytes as a chunked body", device + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray(8 << 20, 'x'),
              "HTTP/1.1 400 Bad Request"},
             {"a huge Authorization header",
              "GET /v2/account HTTP/1.1\r\nAuthorization: Bearer " + QByteArray(340 * 1024, 'a') + "\r\n\r\n",
              "HTTP/1.1 431 Request Header Fields Too Large"},
         }) {
        SCOPED_TRACE(what);
        QTcpSocket socket;
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.connectToHost("127.0.0.1", port.toUShort());
        ASSERT_TRUE(socket.waitForConnected(patienceMs));
        socket.write(bytes);
        QByteArray reply;
        QElapsedTimer waited;
        waited.start();
        while (socket.state() == QAbstractSocket::ConnectedState && waited.elapsed() < 5000) {
            // Writing and reading take turns in short slices, because the answer may come while
            // much of the request is still unsent. Sending everything first could end in a closed
            // connection with the answer unread.
            socket.waitForBytesWritten(10);
            socket.waitForReadyRead(10);
            reply += socket.readAll();
        }
        reply += socket.readAll();
        EXPECT_EQ(reply.left(reply.indexOf("\r\n")).toStdString(), statusLine.toStdString());
        EXPECT_TRUE(reply.contains("\r\nConnection: close\r\n"));
        EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState) << "the connection is closed after the answer";
    }
    EXPECT_FALSE(signIn().isEmpty()) << "a new connection is served";
}

TEST_F(Program, SaysInOneLineWhyItCannotStart)
{
    start();
    // Each case has one obstacle: the first takes the running server's port but another state
    // file, the second takes its state file but a free port. 70000 lies beyond 65535, the highest
    // port, and the last case names a folder where a file is needed.
    for (const auto& [arguments, reason] : std::vector<std::pair<QStringList, std::string>>{
             {{"--port", port, "--state", stateFile + "2"}, "cannot listen on port"},
             {{"--port", "0", "--state", stateFile}, "is in use by another server"},
             {{"--port", "70000"}, "--port takes a number"},
             {{"--colour"}, "Unknown option"},
             {{"--state", testDataFolder()}, "cannot use the state file"}}) {
        QProcess second;
        second.start(HOKM_DEVSERVER, arguments);
        ASSERT_TRUE(second.waitForFinished(patienceMs));
        const auto said = second.readAllStandardError();
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_EQ(said.count('\n'), 1);
        EXPECT_THAT(said.toStdString(), testing::HasSubstr(reason));
    }
}

} // namespace
