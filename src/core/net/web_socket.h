// A WebSocket that carries text messages, over a transport that tests can replace.
#pragma once

#include <QUrl>

#include <functional>
#include <memory>

// Called from the event loop, never from inside `open`, `send` or the destructor. A handler may destroy the connection.
struct WebSocketHandlers {
    std::function<void()> opened;
    std::function<void(const QByteArray& message)> received;
    // The last call: the peer closed, the link broke, or the handshake failed (then `opened` never came).
    std::function<void()> closed;
};

// Destroying it closes the socket, and no handler is called afterwards.
class WebSocketConnection {
public:
    virtual ~WebSocketConnection() = default;
    // Sends one UTF-8 text message. Only valid between `opened` and `closed`.
    virtual void send(const QByteArray& message) = 0;
};

class WebSocketTransport {
public:
    virtual ~WebSocketTransport() = default;
    virtual std::unique_ptr<WebSocketConnection> open(const QUrl& url, WebSocketHandlers handlers) = 0;
};

namespace WebSocket {

// Connects directly, never through a proxy, verifies TLS certificates and answers the peer's pings.
std::unique_ptr<WebSocketConnection> open(const QUrl& url, WebSocketHandlers handlers);
void setTransport(std::shared_ptr<WebSocketTransport> transport);

} // namespace WebSocket
