#include "devserver/program/front.h"

#include "devserver/server.h"
#include "devserver/wire/realtime.h"
#include "devserver/wire/request_framing.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocket>

namespace devserver {
namespace {

constexpr auto pingPeriod = 15s;
constexpr auto longestSilence = 25s;
constexpr auto longestClosing = 5s;
constexpr auto lingerAfterRefusal = 1s;
// A server's frames are not masked.
constexpr std::array<char, 2> emptyCloseFrame{char(0x88), 0x00};

HttpRequest plainRequest(const QHttpServerRequest& request)
{
    const QByteArray method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    return {.method = method.toUpper(),
            .url = request.url(),
            .headers = {{"Authorization", request.value("Authorization")}},
            .body = request.body()};
}

// One client's socket, living as long as its QWebSocket. The game server's plain close frame carries no status code,
// and QWebSocket always writes one, so that frame is written here on the TCP connection beneath the socket. Nothing
// goes out after a close.
class Connection final : public QObject {
public:
    Connection(QWebSocket* socket, QTcpSocket* transport)
        : QObject(socket)
        , m_socket(socket)
        , m_transport(transport)
    {
        m_ping.callOnTimeout(socket, [socket] { socket->ping(); });
        m_ping.start(pingPeriod);
        m_silence.callOnTimeout(this, [this] { close(SocketPeer::Closing::plain); });
        m_silence.start(longestSilence);
        connect(socket, &QWebSocket::pong, &m_silence, qOverload<>(&QTimer::start));
    }

    SocketPeer peer()
    {
        return {.send = [this](const QByteArray& text) { send(text); },
                .close = [this](SocketPeer::Closing why) { close(why); }};
    }

    void send(const QByteArray& text)
    {
        if (!m_isClosing)
            m_socket->sendTextMessage(QString::fromUtf8(text));
    }

    // From the event loop, since the server may not be called back before `SocketPeer::close` returns.
    void close(SocketPeer::Closing why)
    {
        if (std::exchange(m_isClosing, true))
            return;
        m_ping.stop();
        m_silence.stop();
        QTimer::singleShot(0, this, [this, why] {
            if (why == SocketPeer::Closing::messageTooLong)
                m_socket->close(QWebSocketProtocol::CloseCodeTooMuchData);
            else
                closeWithoutStatus();
        });
    }

private:
    void closeWithoutStatus()
    {
        if (!m_transport || m_transport->state() != QAbstractSocket::ConnectedState)
            return;
        // Nothing more is read, so that QWebSocket answers no ping and no close of the client's after this frame.
        QObject::disconnect(m_transport, &QIODevice::readyRead, nullptr, nullptr);
        m_transport->skip(m_transport->bytesAvailable());
        m_transport->write(emptyCloseFrame.data(), emptyCloseFrame.size());
        // Closes once the frame has gone, and QWebSocket then reports the disconnection. A client that reads nothing
        // more may not keep its seat by it.
        m_transport->disconnectFromHost();
        QTimer::singleShot(longestClosing, m_transport.get(), &QTcpSocket::abort);
    }

    QWebSocket* m_socket;
    QPointer<QTcpSocket> m_transport;
    QTimer m_ping;
    QTimer m_silence;
    bool m_isClosing = false;
};

QByteArray reasonOf(int status)
{
    static const std::map<int, QByteArray> reasons{
        {400, "Bad Request"}, {431, "Request Header Fields Too Large"}, {501, "Not Implemented"}};
    return reasons.contains(status) ? reasons.at(status) : "Error";
}

// Sees each connection's bytes before the HTTP parser reads them, which it does whole on every arrival, so that a
// request whose framing is refused is answered and closed at once: the parser would keep reading a broken chunked
// body, and it holds a connection whose head it cannot take without an answer.
class FramingWatch final : public QObject {
public:
    explicit FramingWatch(QTcpSocket* socket)
        : QObject(socket)
    {
        // The parser connects later, so this comes first. Once a socket takes the connection over, nothing is
        // connected here any more.
        connect(socket, &QIODevice::readyRead, this, [this, socket] {
            if (const auto refusal = m_framing.read(socket->peek(socket->bytesAvailable())))
                refuse(*socket, *refusal);
        });
    }

private:
    // The reply says that the connection closes. What the client still sends is read and dropped for a moment
    // first, since a connection closed with unread bytes is reset, and a reset can take the reply with it.
    static void refuse(QTcpSocket& socket, const HttpResponse& refusal)
    {
        // The parser sees none of these bytes, nor any that follow.
        QObject::disconnect(&socket, &QIODevice::readyRead, nullptr, nullptr);
        const auto drop = [&socket] { socket.skip(socket.bytesAvailable()); };
        drop();
        connect(&socket, &QIODevice::readyRead, &socket, drop);
        socket.write("HTTP/1.1 " + QByteArray::number(refusal.status) + ' ' + reasonOf(refusal.status)
                     + "\r\nContent-Type: application/json\r\nContent-Length: "
                     + QByteArray::number(refusal.body.size()) + "\r\nConnection: close\r\n\r\n" + refusal.body);
        QTimer::singleShot(lingerAfterRefusal, &socket, &QTcpSocket::disconnectFromHost);
        QTimer::singleShot(lingerAfterRefusal + longestClosing, &socket, &QTcpSocket::abort);
    }

    RequestFraming m_framing;
};

class Listener final : public QTcpServer {
protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        new FramingWatch(socket);
        addPendingConnection(socket);
    }
};

} // namespace

Front::Front(Server& server)
    : m_server(server)
{
    connect(this, &Front::newWebSocketConnection, [this] {
        while (hasPendingWebSocketConnections())
            adopt(nextPendingWebSocketConnection().release());
    });
}

quint16 Front::start(quint16 port)
{
    auto listener = std::make_unique<Listener>();
    listener->setProxy(QNetworkProxy::NoProxy);
    if (!listener->listen(QHostAddress::LocalHost, port)) {
        const auto reason = listener->errorString().toStdString();
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + reason);
    }
    const auto taken = listener->serverPort();
    bind(listener.release());
    return taken;
}

bool Front::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const auto plain = plainRequest(request);
    const bool isUpgrade = request.value("Upgrade").toLower() == "websocket";
    const auto response = isUpgrade ? m_server.realtime().objectionTo(plain) : m_server.handle(plain);
    if (!response) {
        if (isUpgrade)
            m_upgrades.emplace_back(socket);
        return true;
    }
    makeResponder(request, socket)
        .write(response->body, isUpgrade ? "text/plain; charset=utf-8" : "application/json",
               QHttpServerResponder::StatusCode(response->status));
    // What follows a refused upgrade was meant for a socket, and would be read as requests.
    if (isUpgrade)
        socket->disconnectFromHost();
    return !isUpgrade;
}

QTcpSocket* Front::takeTransportOf(const QWebSocket& socket)
{
    std::erase_if(m_upgrades, [](const QPointer<QTcpSocket>& transport) {
        return !transport || transport->state() != QAbstractSocket::ConnectedState;
    });
    const auto found =
        std::ranges::find(m_upgrades, socket.peerPort(), [](const auto& transport) { return transport->peerPort(); });
    if (found == m_upgrades.end())
        return nullptr;
    QTcpSocket* transport = *found;
    m_upgrades.erase(found);
    return transport;
}

void Front::adopt(QWebSocket* socket)
{
    socket->setParent(this);
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater, Qt::QueuedConnection);
    // A socket whose plain close cannot be written is not served.
    auto* transport = takeTransportOf(*socket);
    if (!transport)
        return socket->abort();
    auto* connection = new Connection(socket, transport);
    auto& realtime = m_server.realtime();
    const HttpRequest upgrade{.url = socket->requestUrl(),
                              .headers = {{"Authorization", socket->request().rawHeader("Authorization")}}};
    // The token may have expired during the handshake.
    if (realtime.objectionTo(upgrade))
        return connection->close(SocketPeer::Closing::plain);

    const auto id = realtime.open(upgrade, connection->peer());
    connect(socket, &QWebSocket::textMessageReceived, this,
            [&realtime, id](const QString& text) { realtime.receive(id, text.toUtf8()); });
    connect(socket, &QWebSocket::binaryMessageReceived, connection,
            [connection] { connection->close(SocketPeer::Closing::plain); });
    connect(socket, &QObject::destroyed, this, [&realtime, id] { realtime.closed(id); });
}

} // namespace devserver
