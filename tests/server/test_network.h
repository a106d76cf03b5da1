// The wires between the client's transports and a server in the same process. Tests steer it through TestServer.
#pragma once

#include "core/async/owner.h"
#include "core/net/web_socket.h"
#include "server/test_server.h"

#include <deque>

class TestNetwork final : public HttpTransport, public WebSocketTransport, public Owner {
public:
    // Null while the server is stopped.
    devserver::Server* server = nullptr;
    bool reachable = true;
    std::function<Milliseconds()> latency;
    std::function<Fate(const QString&)> fates;
    std::function<bool(const QByteArray&)> isMessageLost;
    std::map<QString, std::deque<Fate>> plannedFates;
    std::map<QString, TestServer::RpcAnswer> overrides;
    std::map<QString, std::vector<QJsonObject>> calls;

    Task<HttpResponse> send(HttpRequest request) override;
    std::unique_ptr<WebSocketConnection> open(const QUrl& url, WebSocketHandlers handlers) override;

    void cutSockets();
    int openSockets() const;

private:
    class Link;
    class Connection;

    bool isUp() const { return server && reachable; }
    Fate fateOf(const QString& name);

    std::vector<std::shared_ptr<Link>> m_links;
};
