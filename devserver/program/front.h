// Puts the server on a loopback port, HTTP and the socket on the same one, and holds every peer to the budgets of
// `FrontLimits` where its connections are accepted and its sockets adopted.
#pragma once

#include "devserver/program/descriptor_count.h"
#include "devserver/program/front_limits.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QWebSocketServer>

#include <vector>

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
    // A TCP connection that the front accepted, with the HTTP connection on it until that is upgraded to a socket.
    struct TcpConnection {
        QPointer<QTcpSocket> transport;
        QHostAddress peer;
        // Until the connection is upgraded to a socket.
        QPointer<HttpConnection> http;
        // Until its descriptor is closed, after the upgrade and while it closes as much as before.
        DescriptorCount::Held descriptor;
    };

    void accept(qintptr descriptor);
    // The descriptor of a connection from `peer`, once the HTTP connection heard from longest ago is closed if need be;
    // none when no connection may go.
    std::optional<DescriptorCount::Held> makeRoomFor(const QHostAddress& peer);
    // A descriptor for a file that `asker`'s reply streams, on the same terms.
    std::optional<DescriptorCount::Held> spareDescriptor(const QTcpSocket* asker);
    // Forgets the connections whose descriptors are closed.
    void forgetEnded();
    bool shedOne(const std::function<bool(const TcpConnection&)>& among);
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
    // Every connection open, in the order they came.
    std::vector<TcpConnection> m_connections;
    // Upgrades that a socket has not yet been adopted for.
    std::vector<QPointer<QTcpSocket>> m_upgrades;
};

} // namespace devserver
