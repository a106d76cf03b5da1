// Puts the server on a loopback port, HTTP and the socket on the same one, and holds every peer to the budgets of
// `FrontLimits` where its connections are accepted and its sockets adopted.
#pragma once

#include "devserver/program/descriptor_count.h"
#include "devserver/program/front_limits.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QWebSocketServer>

#include <deque>
#include <set>
#include <unordered_map>

namespace devserver {

class HttpConnection;
class Server;

class Front final : public QObject {
public:
    explicit Front(Server& server, FrontLimits limits = {});
    // The peers' connections go first, since they hold descriptors of the count.
    ~Front() override;

    // Port 0 takes any free one. Gives the port; throws std::runtime_error when it cannot be had.
    quint16 start(quint16 port);

private:
    // Among the HTTP connections that may be shed, the one heard from longest ago first, with the newcomers within
    // their grace after every other.
    using Rank = std::tuple<bool, quint64, const QTcpSocket*>;
    using ShedOrder = std::set<Rank>;

    // A TCP connection that the front accepted, with the HTTP connection on it until that is upgraded to a socket.
    struct TcpConnection {
        QPointer<QTcpSocket> transport;
        QHostAddress peer;
        quint16 peerPort = 0;
        // Until the connection is upgraded to a socket.
        QPointer<HttpConnection> http;
        // Counted among its address's HTTP connections until then.
        bool isHttp = true;
        // Until its descriptor is closed, after the upgrade and while it closes as much as before.
        DescriptorCount::Held descriptor;
        // Tells it from a later connection whose object comes to the same place in memory.
        quint64 serial = 0;
        // Where it stands in the orders of shedding, while it is an HTTP connection that is not ending.
        std::optional<Rank> rank;
    };
    // The HTTP connections of one address, for its cap.
    struct Address {
        int httpConnections = 0;
        ShedOrder shedOrder;
    };
    // A connection whose grace as a newcomer ends at `graceEnd` on the front's clock.
    struct Newcomer {
        qint64 graceEnd;
        const QTcpSocket* transport;
        quint64 serial;
    };

    void accept(qintptr descriptor);
    // The descriptor of a connection from `peer`, once the HTTP connection from it heard from longest ago is closed if
    // the address is at its cap; none when no connection may go.
    std::optional<DescriptorCount::Held> makeRoomFor(const QHostAddress& peer);
    // A descriptor, once the HTTP connection heard from longest ago other than `asker` is closed if the count is at
    // the limit; none when no connection may go. For a newcomer, and for a file that `asker`'s reply streams.
    std::optional<DescriptorCount::Held> takeDescriptorMakingRoom(const QTcpSocket* asker);
    // Closes the first connection of `order` that is not `spared`; false when there is none.
    bool shedFirst(const ShedOrder& order, const QTcpSocket* spared);
    // Ranks the connection again, after it was heard from or changed phase.
    void rank(TcpConnection& connection);
    void unrank(TcpConnection& connection);
    // Ranks the newcomers whose grace has ended among the others: each once, in the order they came.
    void settleNewcomers();
    // Lets go of a connection whose descriptor is closed, or is about to be as the object goes.
    void forget(const QTcpSocket* transport);
    void upgrade(QTcpSocket& transport);
    // The TCP connection beneath a socket that has just been upgraded, which the socket does not show.
    QTcpSocket* takeTransportOf(const QWebSocket& socket);
    void adopt(QWebSocket* socket);

    Server& m_server;
    const FrontLimits m_limits;
    // Below the process's descriptor limit by the reserve.
    DescriptorCount m_descriptors;
    std::unique_ptr<QTcpServer> m_listener;
    // Reads the handshakes of the connections handed to it; it listens on nothing itself.
    QWebSocketServer m_handshakes;
    // Every connection open. An accept or a shed finds what it needs here by key or at the front of an order, never by
    // a walk, so that it costs the same however many are held.
    std::unordered_map<const QTcpSocket*, TcpConnection> m_connections;
    QHash<QHostAddress, Address> m_addresses;
    ShedOrder m_shedOrder;
    // In the order they came, which is the order their grace ends in.
    std::deque<Newcomer> m_newcomers;
    QElapsedTimer m_clock;
    quint64 m_serials = 0;
    // Upgrades that a socket has not yet been adopted for, by the peer's address and port.
    QHash<std::pair<QHostAddress, quint16>, QTcpSocket*> m_upgrades;
};

} // namespace devserver
