// The real program, over real loopback sockets and in real time.
#include "core/data/json.h"
#include "support/test_environment.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QWebSocket>

namespace {

constexpr int patienceMs = 30'000;

class Program : public testing::Test {
protected:
    Program() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }
    ~Program() override { stop(); }

    void start()
    {
        server.start(HOKM_DEVSERVER, {"--port", "0", "--key", "k", "--control", "--state", stateFile});
        ASSERT_TRUE(server.waitForReadyRead(patienceMs));
        port = server.readLine().trimmed().split(':').last();
    }

    void stop()
    {
        server.kill();
        server.waitForFinished();
    }

    Json post(const QString& path, const QByteArray& authorization, const QByteArray& body)
    {
        QNetworkRequest request(QUrl("http://127.0.0.1:" + port + path));
        request.setRawHeader("Authorization", authorization);
        request.setRawHeader("Content-Type", "application/json");
        const std::unique_ptr<QNetworkReply> reply(network.post(request, body));
        QSignalSpy(reply.get(), &QNetworkReply::finished).wait(patienceMs);
        return Json::parse(reply->readAll()).value_or(Json());
    }

    QByteArray signIn()
    {
        return post("/v2/account/authenticate/device", key, R"({"id":"device-aaaa-0001"})")["token"].text().toUtf8();
    }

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
    stop();
    start();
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
    while (!firstData() && received.wait(patienceMs)) {}
    ASSERT_TRUE(firstData());
    EXPECT_EQ((*firstData())["op_code"].text(), "13");

    socket.sendTextMessage(QString(4097, 'x'));
    ASSERT_TRUE(QSignalSpy(&socket, &QWebSocket::disconnected).wait(patienceMs));
    EXPECT_EQ(socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
    EXPECT_FALSE(signIn().isEmpty());
}

TEST_F(Program, SaysInOneLineWhyItCannotStart)
{
    start();
    for (const auto& [arguments, reason] : std::vector<std::pair<QStringList, std::string>>{
             {{"--port", port, "--state", stateFile + "2"}, "cannot listen on port"},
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
