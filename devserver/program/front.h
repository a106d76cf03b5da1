// Puts the server on a loopback port: HTTP and the socket on the same one.
#pragma once

#include <QAbstractHttpServer>
#include <QPointer>

#include <vector>

namespace devserver {

class Server;

class Front final : public QAbstractHttpServer {
public:
    explicit Front(Server& server);

    // Port 0 takes any free one. Gives the port; throws std::runtime_error when it cannot be had.
    quint16 start(quint16 port);

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}
    // The TCP connection beneath a socket that has just been upgraded, which the socket does not show.
    QTcpSocket* takeTransportOf(const QWebSocket& socket);
    void adopt(QWebSocket* socket);

    Server& m_server;
    // Upgrades that a socket has not yet been adopted for.
    std::vector<QPointer<QTcpSocket>> m_upgrades;
};

} // namespace devserver
