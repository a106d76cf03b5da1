#include "devserver/program/front.h"

#include "devserver/program/frame_tap.h"
#include "devserver/program/http_connection.h"
#include "devserver/program/web_socket_connection.h"
#include "devserver/server.h"
#include "devserver/wire/http_api.h"
#include "devserver/wire/realtime.h"
#include "devserver/wire/refusal.h"

#include <QNetworkProxy>
#include <QTimer>
#include <QWebSocket>

#include <sys/resource.h>

namespace devserver {
namespace {

qsizetype descriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<int>::max();
    return static_cast<qsizetype>(limit.rlim_cur);
}

// Hands each connection to the front as it comes, before anything is read from it.
class Listener final : public QTcpServer {
public:
    explicit Listener(std::function<void(qintptr)> accept)
        : m_accept(std::move(accept))
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override { m_accept(descriptor); }

private:
    std::function<void(qintptr)> m_accept;
};

} // namespace

Front::Front(Server& server, FrontLimits limits)
    : m_server(server)
    , m_limits(limits)
    , m_descriptors(std::max<qsizetype>(1, descriptorLimit() - limits.descriptorReserve))
    , m_handshakes(QString(), QWebSocketServer::NonSecureMode)
{
    connect(&m_handshakes, &QWebSocketServer::newConnection, this, [this] {
        while (m_handshakes.hasPendingConnections())
            adopt(m_handshakes.nextPendingConnection());
    });
}

Front::~Front()
{
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

quint16 Front::start(quint16 port)
{
    m_listener = std::make_unique<Listener>([this](qintptr descriptor) { accept(descriptor); });
    m_listener->setProxy(QNetworkProxy::NoProxy);
    if (!m_listener->listen(QHostAddress::LocalHost, port)) {
        const auto reason = m_listener->errorString().toStdString();
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + reason);
    }
    // The listener stops by itself when the system has no descriptor for a newcomer, and would not start again.
    connect(m_listener.get(), &QTcpServer::acceptError, this, [this] {
        QTimer::singleShot(m_limits.acceptRetry, m_listener.get(), [this] { m_listener->resumeAccepting(); });
    });
    return m_listener->serverPort();
}

void Front::accept(qintptr descriptor)
{
    auto* transport = new QTcpSocket(this);
    if (!transport->setSocketDescriptor(descriptor)) {
        delete transport;
        return;
    }
    const auto peer = transport->peerAddress();
    auto room = makeRoomFor(peer);
    auto* http = new HttpConnection(
        *transport, m_server, m_limits, [this](QTcpSocket& socket) { upgrade(socket); },
        [this, transport] { return spareDescriptor(transport); });
    // A newcomer is told, and not reset: the reserve has room for the few that are told at once.
    if (!room) {
        http->refuse(refusedConnection({Refusal::unavailable, "no room for a connection"}), "application/json");
        room = m_descriptors.takeFromReserve();
    }
    m_connections.push_back({.transport = transport, .peer = peer, .http = http, .descriptor = std::move(*room)});
}

std::optional<DescriptorCount::Held> Front::makeRoomFor(const QHostAddress& peer)
{
    forgetEnded();
    // Sockets are held to their own caps, of an account and of messages, and not to the connections'.
    const auto isFromPeer = [&peer](const TcpConnection& connection) {
        return connection.http && connection.peer == peer;
    };
    if (std::ranges::count_if(m_connections, isFromPeer) >= m_limits.connectionsPerAddress && !shedOne(isFromPeer))
        return std::nullopt;
    return spareDescriptor(nullptr);
}

std::optional<DescriptorCount::Held> Front::spareDescriptor(const QTcpSocket* asker)
{
    forgetEnded();
    if (auto descriptor = m_descriptors.take())
        return descriptor;
    if (!shedOne([asker](const TcpConnection& connection) { return connection.transport != asker; }))
        return std::nullopt;
    return m_descriptors.take();
}

void Front::forgetEnded()
{
    std::erase_if(m_connections, [](const TcpConnection& connection) {
        return !connection.transport || connection.transport->state() == QAbstractSocket::UnconnectedState;
    });
}

bool Front::shedOne(const std::function<bool(const TcpConnection&)>& among)
{
    // The connection heard from longest ago, whether it waits for a request, sends a body or takes a reply, has made
    // least use of its time: a peer mid-body or reading slowly holds a descriptor as a silent one does. One that is
    // ending frees its own in a moment, and a refusal cut short would reach its peer as a reset. A newcomer whose first
    // request is yet to be read goes last: a crowd that takes its replies is heard from again and again meanwhile.
    const auto sheddable = [&](const TcpConnection& connection) {
        return connection.http && !connection.http->isEnding() && among(connection);
    };
    const auto rank = [](const TcpConnection& connection) {
        return std::pair(connection.http->isNewcomer(), connection.http->lastHeard());
    };
    auto longest = m_connections.end();
    for (auto connection = m_connections.begin(); connection != m_connections.end(); ++connection) {
        if (sheddable(*connection) && (longest == m_connections.end() || rank(*connection) < rank(*longest)))
            longest = connection;
    }
    if (longest == m_connections.end())
        return false;
    longest->transport->abort();
    m_connections.erase(longest);
    return true;
}

void Front::upgrade(QTcpSocket& transport)
{
    m_upgrades.emplace_back(&transport);
    // Before the handshake hears of any byte, so that the tap is first to see each.
    new FrameTap(transport);
    m_handshakes.handleConnection(&transport);
    // The handshake's bytes have come already.
    QMetaObject::invokeMethod(&transport, &QIODevice::readyRead, Qt::QueuedConnection);
}

QTcpSocket* Front::takeTransportOf(const QWebSocket& socket)
{
    std::erase_if(m_upgrades, [](const QPointer<QTcpSocket>& transport) {
        return !transport || transport->state() != QAbstractSocket::ConnectedState;
    });
    const auto found =
        std::ranges::find(m_upgrades, socket.peerPort(), [](const auto& transport) { return transport->peerPort(); });
    if (found == m_upgrades.end())
        return nullptr;
    QTcpSocket* transport = *found;
    m_upgrades.erase(found);
    return transport;
}

void Front::adopt(QWebSocket* socket)
{
    socket->setParent(this);
    // Checked as each frame arrives, so that an oversized one is closed with 1009 before the rest of it is read.
    socket->setMaxAllowedIncomingFrameSize(m_limits.longestMessage);
    socket->setMaxAllowedIncomingMessageSize(m_limits.longestMessage);
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater, Qt::QueuedConnection);
    // A socket whose plain close cannot be written is not served.
    auto* transport = takeTransportOf(*socket);
    if (!transport)
        return socket->abort();
    // The handshakes would delete the TCP connection as it ends, before the socket on it; the socket keeps it instead.
    transport->disconnect(&m_handshakes);
    // Each message is written whole and flushed, so nothing is gained by holding a small one back until the last is
    // acknowledged: a message behind another would wait for the peer's delayed acknowledgement.
    transport->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    auto* connection = new WebSocketConnection(*socket, *transport, m_limits);
    auto& realtime = m_server.realtime();
    const HttpRequest upgrade{.url = socket->requestUrl(),
                              .headers = {{"Authorization", socket->request().rawHeader("Authorization")}}};
    // The token may have expired during the handshake.
    if (realtime.objectionToUpgrade(upgrade))
        return connection->close(SocketPeer::Closing::plain);

    const auto id = realtime.open(upgrade, connection->peer());
    connection->onDeparture([&realtime, id] { realtime.closed(id); });
    // The account's oldest sockets give way to its newest.
    for (const auto& sockets = realtime.socketsOf(realtime.userOf(id));
         std::ssize(sockets) > m_limits.socketsPerAccount;)
        realtime.close(sockets.front());
    if (auto* tap = FrameTap::of(*transport)) {
        tap->onUnmaskedFrame([connection] { connection->close(SocketPeer::Closing::protocolError); });
        tap->onFrames([&realtime, connection, id](int frames) {
            if (!connection->hasDeparted() && !connection->admitsFrames(frames))
                realtime.close(id);
        });
    }
    connect(socket, &QWebSocket::textMessageReceived, connection, [&realtime, connection, id](const QString& text) {
        // Its frames may have spent the budget before it was whole.
        if (!connection->hasDeparted())
            realtime.receive(id, text.toUtf8());
    });
    connect(socket, &QWebSocket::binaryMessageReceived, connection,
            [connection] { connection->close(SocketPeer::Closing::plain); });
}

} // namespace devserver
