#include "devserver/program/front.h"

#include "devserver/server.h"
#include "devserver/wire/realtime.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocket>

namespace devserver {
namespace {

constexpr auto pingPeriod = 15s;
constexpr auto longestSilence = 25s;

HttpRequest plainRequest(const QHttpServerRequest& request)
{
    const QByteArray method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    return {.method = method.toUpper(),
            .url = request.url(),
            .headers = {{"Authorization", request.value("Authorization")}},
            .body = request.body()};
}

void keepAlive(QWebSocket* socket)
{
    auto* ping = new QTimer(socket);
    ping->callOnTimeout(socket, [socket] { socket->ping(); });
    ping->start(pingPeriod);

    auto* silence = new QTimer(socket);
    silence->callOnTimeout(socket, &QWebSocket::abort);
    silence->start(longestSilence);
    QObject::connect(socket, &QWebSocket::pong, silence, [silence] { silence->start(); });
}

SocketPeer peerOf(QWebSocket* socket)
{
    const auto close = [socket](SocketPeer::Closing why) {
        const auto code = why == SocketPeer::Closing::messageTooLong ? QWebSocketProtocol::CloseCodeTooMuchData
                                                                     : QWebSocketProtocol::CloseCodeNormal;
        QTimer::singleShot(0, socket, [socket, code] { socket->close(code); });
    };
    return {.send = [socket](const QByteArray& text) { socket->sendTextMessage(text); }, .close = close};
}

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
    auto listener = std::make_unique<QTcpServer>();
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
    if (!response)
        return true;
    makeResponder(request, socket)
        .write(response->body, isUpgrade ? "text/plain; charset=utf-8" : "application/json",
               QHttpServerResponder::StatusCode(response->status));
    return !isUpgrade;
}

void Front::adopt(QWebSocket* socket)
{
    socket->setParent(this);
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater, Qt::QueuedConnection);
    auto& realtime = m_server.realtime();
    const HttpRequest upgrade{.url = socket->requestUrl(),
                              .headers = {{"Authorization", socket->request().rawHeader("Authorization")}}};
    // The token may have expired during the handshake.
    if (realtime.objectionTo(upgrade))
        return socket->close();

    const auto id = realtime.open(upgrade, peerOf(socket));
    connect(socket, &QWebSocket::textMessageReceived, this,
            [&realtime, id](const QString& text) { realtime.receive(id, text.toUtf8()); });
    connect(socket, &QWebSocket::binaryMessageReceived, socket, [socket] { socket->close(); });
    connect(socket, &QObject::destroyed, this, [&realtime, id] { realtime.closed(id); });
    keepAlive(socket);
}

} // namespace devserver
