// Puts the server on a loopback port: HTTP and the socket on the same one.
#pragma once

#include <QAbstractHttpServer>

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
    void adopt(QWebSocket* socket);

    Server& m_server;
};

} // namespace devserver
