/*
 * Opens text connections, through the transport that was set if there is one and otherwise over
 * Qt's own socket. The socket's signals are queued to a receiver object inside the connection, and
 * each then calls the matching handler. An error and a disconnect both end in the same step, which
 * reports the end once.
 */
#include "core/net/web_socket.h"

#include "core/process_wide.h"

#include <QNetworkProxy>
#include <QWebSocket>

#include <utility>

namespace {

class NetworkConnection final : public WebSocketConnection {
public:
    NetworkConnection(const QUrl& url, WebSocketHandlers handlers)
        : m_handlers(std::move(handlers))
    {
        // Queued, so that a handler never runs inside the socket's own code. Each runs on a copy of itself, since it
        // may destroy this connection.
        const auto on = [this](auto signal, auto slot) {
            QObject::connect(m_socket.get(), signal, &m_receiver, slot, Qt::QueuedConnection);
        };
        on(&QWebSocket::connected, [this] { std::function(m_handlers.opened)(); });
        on(&QWebSocket::textMessageReceived,
           [this](const QString& message) { std::function(m_handlers.received)(message.toUtf8()); });
        on(&QWebSocket::disconnected, [this] { finish(); });
        on(qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [this] { finish(); });
        m_socket->setProxy(QNetworkProxy::NoProxy);
        m_socket->open(url);
    }

    ~NetworkConnection() override
    {
        // Cut the signals before closing, so that the close made here does not report itself
        // through `closed`.
        m_socket->disconnect(&m_receiver);
        m_socket->close();
    }

    void send(const QByteArray& message) override { m_socket->sendTextMessage(QString::fromUtf8(message)); }

private:
    void finish()
    {
        // Emptying the handler first makes an error followed by a disconnect report once. The
        // local copy keeps the function alive if it destroys this connection.
        if (const auto closed = std::exchange(m_handlers.closed, {}))
            closed();
    }

    WebSocketHandlers m_handlers;
    // Destroying it discards the calls still queued for it, so none reaches a connection that is
    // gone.
    QObject m_receiver;
    const std::unique_ptr<QWebSocket> m_socket = std::make_unique<QWebSocket>();
};

std::shared_ptr<WebSocketTransport>& transport()
{
    return processWide<std::shared_ptr<WebSocketTransport>>();
}

} // namespace

std::unique_ptr<WebSocketConnection> WebSocket::open(const QUrl& url, WebSocketHandlers handlers)
{
    // Looked up at every open, so a replacement affects later connections only, and setting null
    // brings back the direct one.
    if (transport())
        return transport()->open(url, std::move(handlers));
    return std::make_unique<NetworkConnection>(url, std::move(handlers));
}

void WebSocket::setTransport(std::shared_ptr<WebSocketTransport> replacement)
{
    transport() = std::move(replacement);
}
