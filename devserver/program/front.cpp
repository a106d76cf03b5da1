#include "devserver/program/front.h"

#include "devserver/program/frame_tap.h"
#include "devserver/program/http_connection.h"
#include "devserver/program/web_socket_connection.h"
#include "devserver/server.h"
#include "devserver/wire/http_api.h"
#include "devserver/wire/realtime.h"
#include "devserver/wire/refusal.h"

#include <QFile>
#include <QNetworkProxy>
#include <QSocketNotifier>
#include <QTimer>
#include <QWebSocket>

#include <cerrno>
#include <sys/resource.h>
#include <sys/socket.h>

namespace devserver {
namespace {

qsizetype descriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<int>::max();
    return static_cast<qsizetype>(limit.rlim_cur);
}

// Hands each connection to the front as it comes, before anything is read from it, a few at a time: those beyond
// wait in the system's backlog, holding no descriptor of the process's, while the event loop serves the connections
// held. Qt's own accepting would take every one waiting before it served any.
class Listener final : public QTcpServer {
public:
    Listener(std::function<void(qintptr)> accept, std::function<qsizetype()> held, const FrontLimits& limits)
        : m_accept(std::move(accept))
        , m_held(std::move(held))
        , m_limits(limits)
    {
    }

    bool listenOn(quint16 port)
    {
        if (!listen(QHostAddress::LocalHost, port))
            return false;
        pauseAccepting();
        m_waiting = new QSocketNotifier(socketDescriptor(), QSocketNotifier::Read, this);
        connect(m_waiting, &QSocketNotifier::activated, this, [this] { acceptWaiting(); });
        return true;
    }

private:
    // Not checked for its objects' types by the sanitizer, which would open a pipe to read them in a process that may
    // be out of descriptors here.
    __attribute__((no_sanitize("vptr"))) void acceptWaiting()
    {
        const auto most = std::max<qsizetype>(m_limits.acceptsPerTurn, m_held() / m_limits.heldPerAccept);
        for (qsizetype accepted = 0; accepted < most;) {
            const int descriptor = accept4(int(socketDescriptor()), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (descriptor >= 0) {
                ++accepted;
                m_accept(descriptor);
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return;
            // A connection that ended or failed while it waited; the next may be sound.
            if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO || errno == ENETDOWN || errno == ENETUNREACH
                || errno == EHOSTDOWN || errno == EHOSTUNREACH || errno == ENONET || errno == ENOPROTOOPT
                || errno == EOPNOTSUPP)
                continue;
            // The system has no descriptor or memory for a newcomer: it waits where it is until some may be free.
            m_waiting->setEnabled(false);
            QTimer::singleShot(m_limits.acceptRetry, m_waiting, [this] { acceptAgain(); });
            return;
        }
    }

    __attribute__((no_sanitize("vptr"))) void acceptAgain() { m_waiting->setEnabled(true); }

    std::function<void(qintptr)> m_accept;
    std::function<qsizetype()> m_held;
    const FrontLimits& m_limits;
    QSocketNotifier* m_waiting = nullptr;
};

} // namespace

int systemListenBacklog()
{
    QFile most("/proc/sys/net/core/somaxconn");
    bool isNumber = false;
    const int read = most.open(QFile::ReadOnly) ? most.readAll().trimmed().toInt(&isNumber) : 0;
    return isNumber && read > 0 ? read : SOMAXCONN;
}

Front::Front(Server& server, FrontLimits limits)
    : m_server(server)
    , m_limits(limits)
    , m_descriptors(std::max<qsizetype>(1, descriptorLimit() - limits.descriptorReserve))
    , m_handshakes(QString(), QWebSocketServer::NonSecureMode)
{
    m_clock.start();
    connect(&m_handshakes, &QWebSocketServer::newConnection, this, [this] {
        while (m_handshakes.hasPendingConnections())
            adopt(m_handshakes.nextPendingConnection());
    });
}

Front::~Front()
{
    // Nothing is forgotten one at a time as the connections go.
    for (const auto& [transport, connection] : m_connections) {
        if (connection.transport)
            connection.transport->disconnect(this);
    }
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

quint16 Front::start(quint16 port)
{
    auto listener = std::make_unique<Listener>([this](qintptr descriptor) { accept(descriptor); },
                                               [this] { return qsizetype(m_connections.size()); }, m_limits);
    listener->setProxy(QNetworkProxy::NoProxy);
    listener->setListenBacklogSize(m_limits.listenBacklog);
    if (!listener->listenOn(port)) {
        const auto reason = listener->errorString().toStdString();
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + reason);
    }
    m_listener = std::move(listener);
    return m_listener->serverPort();
}

void Front::accept(qintptr descriptor)
{
    // So that the newcomers are let go of as fast as they come, whether or not any is shed.
    settleNewcomers();
    auto* transport = new QTcpSocket(this);
    if (!transport->setSocketDescriptor(descriptor)) {
        delete transport;
        return;
    }
    const auto peer = transport->peerAddress();
    auto room = makeRoomFor(peer);
    auto* http =
        new HttpConnection(*transport, m_server, m_limits,
                           {.upgrade = [this](QTcpSocket& upgraded) { upgrade(upgraded); },
                            .takeFileDescriptor = [this, transport] { return takeDescriptorMakingRoom(transport); },
                            .moved =
                                [this, transport] {
                                    if (const auto found = m_connections.find(transport);
                                        found != m_connections.end() && found->second.http)
                                        rank(found->second);
                                }});
    // A newcomer is told, and not reset: the reserve has room for the few that are told at once.
    if (!room) {
        http->refuse(refusedConnection({Refusal::unavailable, "no room for a connection"}), "application/json");
        room = m_descriptors.takeFromReserve();
    }
    auto& connection = m_connections
                           .emplace(transport,
                                    TcpConnection{.transport = transport,
                                                  .peer = peer,
                                                  .peerPort = transport->peerPort(),
                                                  .http = http,
                                                  .descriptor = std::move(*room),
                                                  .serial = ++m_serials})
                           .first->second;
    ++m_addresses[peer].httpConnections;
    rank(connection);
    m_newcomers.push_back({m_clock.elapsed() + m_limits.newcomerGrace.count(), transport, connection.serial});
    connect(transport, &QAbstractSocket::stateChanged, this, [this, transport](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState)
            forget(transport);
    });
    connect(transport, &QObject::destroyed, this, [this, transport] { forget(transport); });
}

std::optional<DescriptorCount::Held> Front::makeRoomFor(const QHostAddress& peer)
{
    // Sockets are held to their own caps, of an account and of messages, and not to the connections'.
    if (const auto address = m_addresses.constFind(peer); address != m_addresses.cend()
        && address->httpConnections >= m_limits.connectionsPerAddress && !shedFirst(address->shedOrder, nullptr))
        return std::nullopt;
    return takeDescriptorMakingRoom(nullptr);
}

std::optional<DescriptorCount::Held> Front::takeDescriptorMakingRoom(const QTcpSocket* asker)
{
    if (auto descriptor = m_descriptors.take())
        return descriptor;
    if (!shedFirst(m_shedOrder, asker))
        return std::nullopt;
    return m_descriptors.take();
}

bool Front::shedFirst(const ShedOrder& order, const QTcpSocket* spared)
{
    // The connection heard from longest ago, whether it waits for a request, sends a body or takes a reply, has made
    // least use of its time: a peer mid-body or reading slowly holds a descriptor as a silent one does. One that is
    // ending frees its own in a moment, and a refusal cut short would reach its peer as a reset, so it is in no order.
    // A newcomer whose first request is yet to be read goes last: a crowd that takes its replies is heard from again
    // and again meanwhile.
    settleNewcomers();
    auto first = order.begin();
    if (first != order.end() && std::get<const QTcpSocket*>(*first) == spared)
        ++first;
    if (first == order.end())
        return false;
    // Forgotten as it is cut, which takes it out of the order.
    const auto* transport = std::get<const QTcpSocket*>(*first);
    const QPointer shed = m_connections.at(transport).transport;
    shed->abort();
    forget(transport);
    return true;
}

void Front::rank(TcpConnection& connection)
{
    unrank(connection);
    if (!connection.http || connection.http->isEnding())
        return;
    const auto& rank = connection.rank.emplace(connection.http->isNewcomer(), connection.http->lastHeard(),
                                               connection.transport.data());
    m_shedOrder.insert(rank);
    m_addresses[connection.peer].shedOrder.insert(rank);
}

void Front::unrank(TcpConnection& connection)
{
    if (const auto rank = std::exchange(connection.rank, std::nullopt)) {
        m_shedOrder.erase(*rank);
        m_addresses[connection.peer].shedOrder.erase(*rank);
    }
}

void Front::settleNewcomers()
{
    const auto now = m_clock.elapsed();
    while (!m_newcomers.empty() && m_newcomers.front().graceEnd <= now) {
        const auto newcomer = m_newcomers.front();
        const auto found = m_connections.find(newcomer.transport);
        if (found != m_connections.end() && found->second.serial == newcomer.serial && found->second.rank
            && std::get<bool>(*found->second.rank)) {
            // Its own clock started a moment after the front's.
            if (found->second.http->isNewcomer())
                return;
            rank(found->second);
        }
        m_newcomers.pop_front();
    }
}

void Front::forget(const QTcpSocket* transport)
{
    const auto found = m_connections.find(transport);
    if (found == m_connections.end())
        return;
    auto& connection = found->second;
    unrank(connection);
    if (const auto address = m_addresses.find(connection.peer); address != m_addresses.end()) {
        if (connection.isHttp)
            --address->httpConnections;
        if (address->httpConnections <= 0 && address->shedOrder.empty())
            m_addresses.erase(address);
    }
    const std::pair endpoint(connection.peer, connection.peerPort);
    if (m_upgrades.value(endpoint) == transport)
        m_upgrades.remove(endpoint);
    m_connections.erase(found);
}

void Front::upgrade(QTcpSocket& transport)
{
    if (const auto found = m_connections.find(&transport); found != m_connections.end()) {
        auto& connection = found->second;
        unrank(connection);
        --m_addresses[connection.peer].httpConnections;
        connection.isHttp = false;
        connection.http = nullptr;
        m_upgrades.insert({connection.peer, connection.peerPort}, &transport);
    }
    // Before the handshake hears of any byte, so that the tap is first to see each.
    new FrameTap(transport);
    m_handshakes.handleConnection(&transport);
    // The handshake's bytes have come already.
    QMetaObject::invokeMethod(&transport, &QIODevice::readyRead, Qt::QueuedConnection);
}

QTcpSocket* Front::takeTransportOf(const QWebSocket& socket)
{
    auto* transport = m_upgrades.take({socket.peerAddress(), socket.peerPort()});
    if (!transport || transport->state() != QAbstractSocket::ConnectedState)
        return nullptr;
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
            if (!connection->hasDeparted() && !connection->spendFrames(frames))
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
