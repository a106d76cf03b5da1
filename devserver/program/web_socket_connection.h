// One client's socket, living as long as its QWebSocket, held to the front's budgets of a socket: its messages in and
// out, its unsent bytes, its keep-alive. The game server's plain close frame carries no status code, and QWebSocket
// always writes one, so that frame is written here on the TCP connection beneath the socket. Nothing goes out after a
// close.
#pragma once

#include "devserver/program/front_limits.h"
#include "devserver/wire/bucket.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <deque>

namespace devserver {

class WebSocketConnection final : public QObject {
public:
    WebSocketConnection(QWebSocket* socket, QTcpSocket* transport, const FrontLimits& limits);

    SocketPeer peer();

    // Whether these frames from the client keep within its budget of messages: each frame spends one, whatever it is.
    bool admitsFrames(int frames);
    bool isClosing() const { return m_isClosing; }

    void send(const QByteArray& text);
    // From the event loop, since the server may not be called back before `SocketPeer::close` returns.
    void close(SocketPeer::Closing why);

private:
    // Whatever waits to go on the connection, the socket's own answers with it, is held to its bound.
    void holdUnsentBytes();
    void closeWithoutStatus();

    QWebSocket* m_socket;
    QPointer<QTcpSocket> m_transport;
    const FrontLimits& m_limits;
    QTimer m_ping;
    QTimer m_silence;
    QTimer m_writeWait;
    Bucket m_messages;
    // Of the bytes written to the connection, how many have gone, and where each message not yet gone ends.
    qint64 m_written = 0;
    std::deque<qint64> m_unsentEnds;
    bool m_isClosing = false;
};

} // namespace devserver
