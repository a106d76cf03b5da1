/*
 * Owns the in-process server and the network in front of it, and offers tests the switches for
 * both. Construction starts the server and installs the network as the transport of Http and
 * WebSocket. Most switches only set fields of the shared TestNetwork, which reads them as traffic
 * passes. The server can be stopped and started again around the same state file, and the
 * network's pointer to it must follow each time.
 */
#include "server/test_server.h"

#include "devserver/server.h"
#include "devserver/wire/refusal.h"
#include "server/test_network.h"
#include "services/backend/backend_config.h"
#include "support/test_environment.h"

TestServer::TestServer(TestServerOptions options)
    : m_network(std::make_shared<TestNetwork>())
    , m_seed(options.seed)
{
    // Comes first, because the network calls this function for every trip and an empty one would
    // throw.
    setLatency(options.latency);
    start();
    Http::setTransport(m_network);
    WebSocket::setTransport(m_network);
}

// The network stays installed, so that what the client still sends fails instead of leaving the process.
TestServer::~TestServer()
{
    stop();
    // These functions may refer to variables of the finished test, and the network would still
    // call them. Overrides can stay, since they are not reached without a server.
    setLatency(0ms);
    setFates({});
    dropMessages({});
}

devserver::Server& TestServer::core()
{
    if (!m_server)
        throw std::logic_error("the test server is stopped");
    return *m_server;
}

QJsonObject TestServer::control(const QString& name, const QJsonObject& arguments)
{
    try {
        // Turns the server's own exception type into a standard one that carries its message.
        return core().control(name, arguments);
    } catch (const devserver::Refusal& refusal) {
        throw std::runtime_error(refusal.message.toStdString());
    }
}

const QStringList& TestServer::console() const
{
    return m_console;
}

QString TestServer::lastSmsCode() const
{
    // The code is the last word of the latest matching line, so a line ending in "code 4821" gives
    // "4821".
    const auto lines = m_console.filter("SMS code");
    return lines.isEmpty() ? QString() : lines.last().section(' ', -1);
}

void TestServer::stop()
{
    // Cleared before the cut, so that the links do not report to a server that is about to go.
    m_network->server = nullptr;
    m_network->cutSockets();
    m_server.reset();
}

void TestServer::start()
{
    if (m_server)
        return;
    // The state file lies in a folder that lives as long as this object, which is how accounts
    // survive a restart. The console keeps growing across restarts.
    m_server = std::make_unique<devserver::Server>(
        devserver::ServerOptions{.stateFile = m_folder.filePath("state.sqlite"),
                                 .clientKey = BackendConfig::current().nakamaServerKey,
                                 .sampleVideoFile = testAssetFolder() + "/../sample_video.avi",
                                 .seed = m_seed,
                                 .console = [this](const QString& line) { m_console.append(line); }});
    m_network->server = m_server.get();
}

void TestServer::restart()
{
    stop();
    start();
}

void TestServer::forgetMatches()
{
    control("forget_matches");
}

void TestServer::setLatency(Milliseconds latency)
{
    setLatency([latency] { return latency; });
}

void TestServer::setLatency(std::function<Milliseconds()> latency)
{
    m_network->latency = std::move(latency);
}

void TestServer::setReachable(bool reachable)
{
    // The server pointer stays, so the server hears of the cut sockets. They do not come back with
    // the network; the client must open new ones.
    m_network->reachable = reachable;
    if (!reachable)
        cutSockets();
}

void TestServer::cutSockets()
{
    m_network->cutSockets();
}

int TestServer::openSockets() const
{
    return m_network->openSockets();
}

void TestServer::failNext(const QString& name, Fate fate, int times)
{
    // Adds to what is already queued: two lost and then one refused fail three requests in that
    // order.
    std::fill_n(std::back_inserter(m_network->plannedFates[name]), times, fate);
}

void TestServer::setFates(std::function<Fate(const QString&)> fates)
{
    m_network->fates = std::move(fates);
}

void TestServer::dropMessages(std::function<bool(const QByteArray&)> isLost)
{
    m_network->isMessageLost = std::move(isLost);
}

void TestServer::answerRpc(const QString& id, const QJsonObject& reply)
{
    // Wrapped like a real reply, with the payload as JSON text inside a string.
    const auto body = encodeJson(QJsonObject{{"payload", QString(encodeJson(reply))}});
    overrideRpc(id, [body](const Json&) { return HttpResponse{.status = 200, .body = body}; });
}

void TestServer::refuseRpc(const QString& id, int status, const QString& message)
{
    const auto body = encodeJson(QJsonObject{{"code", 2}, {"error", QJsonObject()}, {"message", message}});
    overrideRpc(id, [status, body](const Json&) { return HttpResponse{.status = status, .body = body}; });
}

void TestServer::overrideRpc(const QString& id, RpcAnswer answer)
{
    // Replaces an earlier override. It holds for the client only, as a TestPlayer's calls bypass
    // the network.
    m_network->overrides[id] = std::move(answer);
}

void TestServer::restoreRpc(const QString& id)
{
    m_network->overrides.erase(id);
}

std::vector<QJsonObject> TestServer::calls(const QString& name) const
{
    // An unknown name leaves an empty entry behind, which adds nothing to requestCount().
    return m_network->calls[name];
}

std::size_t TestServer::requestCount() const
{
    std::size_t count = 0;
    for (const auto& [name, calls] : m_network->calls)
        count += calls.size();
    return count;
}
