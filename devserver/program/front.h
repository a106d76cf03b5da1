// Puts the server on a loopback port, HTTP and the socket on the same one, and holds every peer to the budgets of
// `FrontLimits` where its connections are accepted and its sockets adopted.
#pragma once

#include "devserver/program/address_turns.h"
#include "devserver/program/descriptor_count.h"
#include "devserver/program/front_limits.h"
#include "devserver/program/http_connection.h"
#include "devserver/program/listener.h"

#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWebSocketServer>

#include <deque>
#include <set>
#include <unordered_map>

namespace devserver {

class Server;

class Front final : public QObject {
public:
    explicit Front(Server& server, FrontLimits limits = {});
    // The peers' connections go first, since they hold descriptors of the count.
    ~Front() override;

    // Port 0 takes any free one. Gives the port; throws std::runtime_error when it cannot be had.
    quint16 start(quint16 port);

private:
    // Tells a connection from every other, and from a later one whose objects come to the same places in memory.
    using Serial = quint64;
    // Among the HTTP connections that may be shed, the one heard from longest ago first, with the newcomers within
    // their grace whose first request has begun to come after every other.
    struct Rank {
        bool isNewcomerThatSpoke;
        quint64 lastHeard;
        Serial serial;
        auto operator<=>(const Rank&) const = default;
    };
    using ShedOrder = std::set<Rank>;

    // A TCP connection that the front accepted: first waiting to be set up, then read as HTTP, until it is perhaps
    // upgraded to a socket.
    struct TcpConnection {
        enum class Stage { waiting, http, socket };

        Stage stage = Stage::waiting;
        QHostAddress peer;
        quint16 peerPort = 0;
        HttpConnection::Arrival arrival;
        // Its socket's descriptor while it waits to be set up, until Qt's socket takes it over.
        OwnedDescriptor rawSocket;
        // Told there is no room as soon as it is set up.
        bool isRefused = false;
        // Has bytes to read, and waits for its turn to read them.
        bool isReadable = false;
        // Its peer has sent something: its request is on its way.
        bool hasSpoken = false;
        // From when it is set up.
        QPointer<QTcpSocket> transport;
        // Until the connection is upgraded, or ends.
        QPointer<HttpConnection> http;
        // Until its descriptor is closed, after the upgrade and while it closes as much as before.
        DescriptorCount::Held descriptor;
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
        Serial serial;
    };

    // The connections waiting in the system's backlog, a turn's worth: each is counted, ranked and left waiting to be
    // set up, which costs a few microseconds whatever the crowd. The system may have no descriptor for another
    // connection here, and the sanitizer's check of an object's type opens a pipe to read the object, which would then
    // fail: the check is left out of this and of `acceptAgain`, the two that run while the process has none.
    __attribute__((no_sanitize("vptr"))) void acceptWaiting();
    // Once the system may have a descriptor for a newcomer again.
    __attribute__((no_sanitize("vptr"))) void acceptAgain();
    void accept(Listener::Accepted accepted);
    // A turn's worth of what waits: connections to be set up, connections to be read and handshakes to be read.
    void takeTurn();
    void setUp(Serial serial);
    void read(Serial serial);
    TcpConnection* find(Serial serial);
    // Of each, one in this many connections held may be done in a turn, where that is more than the turn's own
    // number: a turn looks at every connection held.
    qsizetype perTurn(int most) const;
    // The descriptor of a connection from `peer`, once the HTTP connection from it heard from longest ago is closed if
    // the address is at its cap; none when no connection may go.
    std::optional<DescriptorCount::Held> makeRoomFor(const QHostAddress& peer);
    // A descriptor, once the HTTP connection heard from longest ago other than `asker` is closed if the count is at
    // the limit; none when no connection may go. For a newcomer, and for a file that `asker`'s reply streams.
    std::optional<DescriptorCount::Held> takeDescriptorMakingRoom(std::optional<Serial> asker);
    // Closes the first connection of `order` that is not `spared`; false when there is none.
    bool shedFirst(const ShedOrder& order, std::optional<Serial> spared);
    bool isNewcomer(const TcpConnection& connection) const;
    // Whether bytes have come from its peer that the front has not yet been told of.
    static bool hasSpokenUnseen(const TcpConnection& connection);
    // Ranks the connection again, after it was heard from or changed phase.
    void rank(Serial serial, TcpConnection& connection);
    void unrank(TcpConnection& connection);
    // Ranks the newcomers whose grace has ended among the others: each once, in the order they came.
    void settleNewcomers();
    // Lets go of a connection whose descriptor is closed, or is about to be as its object goes.
    void forget(Serial serial);
    // Takes over a connection whose peer asks for a socket, whose handshake waits its turn.
    void upgrade(Serial serial);
    // Hands the handshake to Qt's.
    void shakeHands(Serial serial);
    // The TCP connection beneath a socket that has just been upgraded, which the socket does not show.
    QTcpSocket* takeTransportOf(const QWebSocket& socket);
    void adopt(QWebSocket* socket);

    Server& m_server;
    const FrontLimits m_limits;
    // Below the process's descriptor limit by the reserve.
    DescriptorCount m_descriptors;
    std::optional<Listener> m_listener;
    // While connections wait in the backlog and the system has a descriptor for them.
    std::unique_ptr<QSocketNotifier> m_backlog;
    // While anything waits for a turn.
    QTimer m_nextTurn;
    AddressTurns<Serial> m_waitingToBeSetUp;
    AddressTurns<Serial> m_waitingToBeRead;
    AddressTurns<Serial> m_waitingForHandshakes;
    // Reads the handshakes of the connections handed to it; it listens on nothing itself.
    QWebSocketServer m_handshakes;
    // Every connection open. An accept or a shed finds what it needs here by key or at the front of an order, never by
    // a walk, so that it costs the same however many are held.
    std::unordered_map<Serial, TcpConnection> m_connections;
    QHash<QHostAddress, Address> m_addresses;
    ShedOrder m_shedOrder;
    // In the order they came, which is the order their grace ends in.
    std::deque<Newcomer> m_newcomers;
    // Those of them set up, which each turn of the event loop looks at.
    qsizetype m_setUp = 0;
    QElapsedTimer m_clock;
    Serial m_serials = 0;
    // Upgrades that a socket has not yet been adopted for, by the peer's address and port.
    QHash<std::pair<QHostAddress, quint16>, Serial> m_upgrades;
};

} // namespace devserver
