#include "devserver/program/front.h"

#include "devserver/program/frame_tap.h"
#include "devserver/program/http_connection.h"
#include "devserver/program/web_socket_connection.h"
#include "devserver/server.h"
#include "devserver/wire/http_api.h"
#include "devserver/wire/realtime.h"
#include "devserver/wire/refusal.h"

#include <QWebSocket>

#include <sys/resource.h>
#include <sys/socket.h>

namespace devserver {
namespace {

// Whether the peer of a connection has sent anything not yet read from its socket's descriptor.
bool hasBytesToRead(int socket)
{
    char first = 0;
    return ::recv(socket, &first, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

qsizetype descriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<int>::max();
    return static_cast<qsizetype>(limit.rlim_cur);
}

} // namespace

Front::Front(Server& server, FrontLimits limits)
    : m_server(server)
    , m_limits(limits)
    , m_descriptors(std::max<qsizetype>(1, descriptorLimit() - limits.descriptorReserve))
    , m_handshakes(QString(), QWebSocketServer::NonSecureMode)
{
    m_clock.start();
    m_nextTurn.setSingleShot(true);
    m_nextTurn.setInterval(0);
    m_nextTurn.callOnTimeout(this, &Front::takeTurn);
    connect(&m_handshakes, &QWebSocketServer::newConnection, this, [this] {
        while (m_handshakes.hasPendingConnections())
            adopt(m_handshakes.nextPendingConnection());
    });
}

Front::~Front()
{
    // Nothing is forgotten one at a time as the connections go.
    for (const auto& [serial, connection] : m_connections) {
        if (connection.transport)
            connection.transport->disconnect(this);
    }
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

quint16 Front::start(quint16 port)
{
    auto& listener = m_listener.emplace(port);
    // Each connection is taken as it comes, before anything is read from it, a few hundred a turn: those beyond wait
    // in the system's backlog, holding no descriptor of the process's. Qt's own listening would take every one waiting
    // and set it up before it served any.
    m_backlog = std::make_unique<QSocketNotifier>(listener.descriptor(), QSocketNotifier::Read);
    connect(m_backlog.get(), &QSocketNotifier::activated, this, [this] { acceptWaiting(); });
    return listener.port();
}

qsizetype Front::perTurn(int most) const
{
    return std::max<qsizetype>(most, m_setUp / m_limits.heldPerAccept);
}

void Front::acceptWaiting()
{
    for (qsizetype taken = 0, most = perTurn(m_limits.acceptsPerTurn); taken < most; ++taken) {
        auto waiting = m_listener->take();
        if (auto* accepted = std::get_if<Listener::Accepted>(&waiting)) {
            accept(std::move(*accepted));
            continue;
        }
        if (std::holds_alternative<Listener::OutOfRoom>(waiting)) {
            m_backlog->setEnabled(false);
            QTimer::singleShot(m_limits.acceptRetry, m_backlog.get(), [this] { acceptAgain(); });
        }
        break;
    }
    if (!m_waitingToBeSetUp.isEmpty())
        m_nextTurn.start();
}

void Front::acceptAgain()
{
    m_backlog->setEnabled(true);
}

void Front::accept(Listener::Accepted accepted)
{
    // So that the newcomers are let go of as fast as they come, whether or not any is shed.
    settleNewcomers();
    auto room = makeRoomFor(accepted.peer);
    // A newcomer is told, and not reset: the reserve has room for the few that are told at once.
    const bool isRefused = !room;
    if (isRefused)
        room = m_descriptors.takeFromReserve();
    const auto serial = ++m_serials;
    auto& connection = m_connections
                           .emplace(serial,
                                    TcpConnection{.peer = accepted.peer,
                                                  .peerPort = accepted.peerPort,
                                                  .arrival = {.heard = nextHeard()},
                                                  .rawSocket = std::move(accepted.descriptor),
                                                  .isRefused = isRefused,
                                                  .descriptor = std::move(*room)})
                           .first->second;
    connection.arrival.since.start();
    ++m_addresses[connection.peer].httpConnections;
    m_waitingToBeSetUp.push(connection.peer, serial);
    rank(serial, connection);
    m_newcomers.push_back({m_clock.elapsed() + m_limits.newcomerGrace.count(), serial});
}

void Front::takeTurn()
{
    for (qsizetype made = 0, most = perTurn(m_limits.setUpsPerTurn); made < most; ++made) {
        const auto serial = m_waitingToBeSetUp.next([this](Serial serial) {
            const auto* connection = find(serial);
            return connection && connection->stage == TcpConnection::Stage::waiting;
        });
        if (!serial)
            break;
        setUp(*serial);
    }
    for (qsizetype done = 0, most = perTurn(m_limits.readsPerTurn); done < most; ++done) {
        const auto serial = m_waitingToBeRead.next([this](Serial serial) {
            const auto* connection = find(serial);
            return connection && connection->isReadable && connection->http;
        });
        if (!serial)
            break;
        read(*serial);
    }
    for (int handed = 0; handed < m_limits.handshakesPerTurn; ++handed) {
        const auto serial = m_waitingForHandshakes.next([this](Serial serial) {
            const auto* connection = find(serial);
            return connection && connection->transport;
        });
        if (!serial)
            break;
        shakeHands(*serial);
    }
    if (!m_waitingToBeSetUp.isEmpty() || !m_waitingToBeRead.isEmpty() || !m_waitingForHandshakes.isEmpty())
        m_nextTurn.start();
}

Front::TcpConnection* Front::find(Serial serial)
{
    const auto found = m_connections.find(serial);
    return found == m_connections.end() ? nullptr : &found->second;
}

void Front::read(Serial serial)
{
    auto& connection = m_connections.at(serial);
    connection.isReadable = false;
    connection.http->read();
}

void Front::setUp(Serial serial)
{
    auto& connection = m_connections.at(serial);
    auto* transport = new QTcpSocket(this);
    if (!transport->setSocketDescriptor(connection.rawSocket.get())) {
        delete transport;
        return forget(serial);
    }
    connection.rawSocket.release();
    ++m_setUp;
    connection.stage = TcpConnection::Stage::http;
    connection.transport = transport;
    connection.http =
        new HttpConnection(*transport, m_server, m_limits,
                           {.readable =
                                [this, serial] {
                                    auto* connection = find(serial);
                                    if (!connection)
                                        return;
                                    // Heard from as its bytes come, however long they wait for their turn to be read.
                                    connection->hasSpoken = true;
                                    connection->http->hear();
                                    if (std::exchange(connection->isReadable, true))
                                        return;
                                    m_waitingToBeRead.push(connection->peer, serial);
                                    m_nextTurn.start();
                                },
                            .upgrade = [this, serial] { upgrade(serial); },
                            .takeFileDescriptor = [this, serial] { return takeDescriptorMakingRoom(serial); },
                            .moved =
                                [this, serial] {
                                    if (auto* connection = find(serial); connection && connection->http)
                                        rank(serial, *connection);
                                }},
                           connection.arrival);
    if (connection.isRefused)
        connection.http->refuse(refusedConnection({Refusal::unavailable, "no room for a connection"}),
                                "application/json");
    rank(serial, connection);
    connect(transport, &QAbstractSocket::stateChanged, this, [this, serial](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState)
            forget(serial);
    });
    connect(transport, &QObject::destroyed, this, [this, serial] { forget(serial); });
}

std::optional<DescriptorCount::Held> Front::makeRoomFor(const QHostAddress& peer)
{
    // Sockets are held to their own caps, of an account and of messages, and not to the connections'.
    if (const auto address = m_addresses.constFind(peer); address != m_addresses.cend()
        && address->httpConnections >= m_limits.connectionsPerAddress && !shedFirst(address->shedOrder, std::nullopt))
        return std::nullopt;
    return takeDescriptorMakingRoom(std::nullopt);
}

std::optional<DescriptorCount::Held> Front::takeDescriptorMakingRoom(std::optional<Serial> asker)
{
    if (auto descriptor = m_descriptors.take())
        return descriptor;
    if (!shedFirst(m_shedOrder, asker))
        return std::nullopt;
    return m_descriptors.take();
}

bool Front::shedFirst(const ShedOrder& order, std::optional<Serial> spared)
{
    // The connection heard from longest ago, whether it waits for a request, sends a body or takes a reply, has made
    // least use of its time: a peer mid-body or reading slowly holds a descriptor as a silent one does. One that is
    // ending frees its own in a moment, and a refusal cut short would reach its peer as a reset, so it is in no order.
    // A newcomer whose first request has begun to come and is yet to be read goes last: a crowd that takes its
    // replies is heard from again and again meanwhile. One that has sent nothing is shed as any other, by when it came,
    // so that a crowd of silent connections makes room among itself and not by pushing out a request on its way or a
    // reply under way. One still waiting to be set up is closed as it stands, unread.
    settleNewcomers();
    const auto firstNotSpared = [&] {
        auto first = order.begin();
        return first != order.end() && first->serial == spared ? std::next(first) : first;
    };
    auto first = firstNotSpared();
    // A newcomer that has not been heard to speak is looked at once more, as its bytes may have come since, unseen
    // while it waited to be set up or for the event loop to tell of them; each is moved at most once.
    while (first != order.end() && !first->isNewcomerThatSpoke) {
        auto& newcomer = m_connections.at(first->serial);
        if (newcomer.hasSpoken || !isNewcomer(newcomer) || !hasSpokenUnseen(newcomer))
            break;
        newcomer.hasSpoken = true;
        rank(first->serial, newcomer);
        first = firstNotSpared();
    }
    if (first == order.end())
        return false;
    // Forgotten as it is cut, which takes it out of the order.
    const auto serial = first->serial;
    if (const QPointer shed = m_connections.at(serial).transport)
        shed->abort();
    forget(serial);
    return true;
}

bool Front::hasSpokenUnseen(const TcpConnection& connection)
{
    if (connection.stage == TcpConnection::Stage::waiting)
        return hasBytesToRead(connection.rawSocket.get());
    return connection.transport
        && (connection.transport->bytesAvailable() > 0
            || hasBytesToRead(int(connection.transport->socketDescriptor())));
}

bool Front::isNewcomer(const TcpConnection& connection) const
{
    if (connection.stage == TcpConnection::Stage::waiting)
        return !connection.arrival.since.hasExpired(m_limits.newcomerGrace.count());
    return connection.http && connection.http->isNewcomer();
}

void Front::rank(Serial serial, TcpConnection& connection)
{
    unrank(connection);
    // A socket is held to caps of its own, and a connection that is refused or ending frees its descriptor in a moment.
    const bool mayBeShed = !connection.isRefused
        && (connection.stage == TcpConnection::Stage::waiting
            || (connection.stage == TcpConnection::Stage::http && connection.http && !connection.http->isEnding()));
    if (!mayBeShed)
        return;
    const auto lastHeard = connection.http ? connection.http->lastHeard() : connection.arrival.heard;
    const auto& rank = connection.rank.emplace(connection.hasSpoken && isNewcomer(connection), lastHeard, serial);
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
        const auto serial = m_newcomers.front().serial;
        if (auto* newcomer = find(serial); newcomer && newcomer->rank && newcomer->rank->isNewcomerThatSpoke) {
            // Its own clock started a moment after the front's.
            if (isNewcomer(*newcomer))
                return;
            rank(serial, *newcomer);
        }
        m_newcomers.pop_front();
    }
}

void Front::forget(Serial serial)
{
    const auto found = m_connections.find(serial);
    if (found == m_connections.end())
        return;
    auto& connection = found->second;
    unrank(connection);
    if (connection.stage != TcpConnection::Stage::waiting)
        --m_setUp;
    if (const auto address = m_addresses.find(connection.peer); address != m_addresses.end()) {
        if (connection.stage != TcpConnection::Stage::socket)
            --address->httpConnections;
        if (address->httpConnections <= 0 && address->shedOrder.empty())
            m_addresses.erase(address);
    }
    const std::pair endpoint(connection.peer, connection.peerPort);
    if (m_upgrades.value(endpoint) == serial)
        m_upgrades.remove(endpoint);
    // A connection still waiting is closed here, unread.
    m_connections.erase(found);
}

void Front::upgrade(Serial serial)
{
    auto* found = find(serial);
    if (!found)
        return;
    auto& connection = *found;
    unrank(connection);
    --m_addresses[connection.peer].httpConnections;
    connection.stage = TcpConnection::Stage::socket;
    connection.http = nullptr;
    m_upgrades.insert({connection.peer, connection.peerPort}, serial);
    m_waitingForHandshakes.push(connection.peer, serial);
    m_nextTurn.start();
}

void Front::shakeHands(Serial serial)
{
    auto& transport = *m_connections.at(serial).transport;
    // Before the handshake hears of any byte, so that the tap is first to see each.
    new FrameTap(transport);
    m_handshakes.handleConnection(&transport);
    // The handshake's bytes have come already.
    QMetaObject::invokeMethod(&transport, &QIODevice::readyRead, Qt::QueuedConnection);
}

QTcpSocket* Front::takeTransportOf(const QWebSocket& socket)
{
    const auto found = m_connections.find(m_upgrades.take({socket.peerAddress(), socket.peerPort()}));
    if (found == m_connections.end() || !found->second.transport
        || found->second.transport->state() != QAbstractSocket::ConnectedState)
        return nullptr;
    return found->second.transport;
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
