// The local game server inside the test's process, on the virtual clock, behind a network that misbehaves on request.
#pragma once

#include "core/data/json.h"
#include "core/net/http.h"

#include <QTemporaryDir>

namespace devserver {
class Server;
}

// What becomes of one HTTP request.
enum class Fate {
    answered,
    // It never arrives, and the caller times out.
    lost,
    // The server acts on it, but the caller times out.
    replyLost,
    // The connection fails at once.
    unreachable,
    // A gateway answers 503.
    refused,
};

struct TestServerOptions {
    quint32 seed = 1;
    // Each way, for requests and socket messages.
    Milliseconds latency = 10ms;
};

// While it lives, Http::send and WebSocket::open reach it, whatever their host.
class TestServer {
public:
    using RpcAnswer = std::function<HttpResponse(const Json& payload)>;

    explicit TestServer(TestServerOptions options = {});
    ~TestServer();

    // Only while it runs.
    devserver::Server& core();
    // Flips a switch of docs/devserver.md; throws when the server refuses.
    QJsonObject control(const QString& name, const QJsonObject& arguments = {});
    // What the server has printed, and the latest SMS code in it.
    const QStringList& console() const;
    QString lastSmsCode() const;

    // Accounts and sessions outlive these, sockets and matches do not.
    void stop();
    void start();
    void restart();
    // Every match vanishes without a word to its players.
    void forgetMatches();

    void setLatency(Milliseconds latency);
    // Asked for each request and message. A socket keeps its order whatever the answer.
    void setLatency(std::function<Milliseconds()> latency);
    // An outage cuts the sockets and fails every request at once, while the server plays on.
    void setReachable(bool reachable);
    void cutSockets();
    int openSockets() const;

    // A request's name is its RPC id, or else its path, such as "/v2/account".
    void failNext(const QString& name, Fate fate, int times = 1);
    // Asked for each request that `failNext` leaves alone.
    void setFates(std::function<Fate(const QString& name)> fates);
    // Socket messages, either way, for which this is true are lost.
    void dropMessages(std::function<bool(const QByteArray& message)> isLost);

    // Answer in the server's place, until `restoreRpc`.
    void answerRpc(const QString& id, const QJsonObject& reply);
    void refuseRpc(const QString& id, int status, const QString& message);
    void overrideRpc(const QString& id, RpcAnswer answer);
    void restoreRpc(const QString& id);

    // The payloads or bodies of the requests of that name which were sent so far, whatever became of them.
    std::vector<QJsonObject> calls(const QString& name) const;
    // Of every name.
    std::size_t requestCount() const;

private:
    std::shared_ptr<class TestNetwork> m_network;
    QTemporaryDir m_folder;
    quint32 m_seed;
    QStringList m_console;
    std::unique_ptr<devserver::Server> m_server;
};
