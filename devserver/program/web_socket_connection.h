// One client's socket, living as long as its QWebSocket, held to the front's budgets of a socket: its messages in and
// out, its unsent bytes, its keep-alive. The game server's plain close frame carries no status code, and QWebSocket
// always writes one, so that frame is written here on the TCP connection beneath the socket.
//
// Who holds what: the QWebSocket owns this and the TCP connection beneath it, and is deleted once that connection has
// ended, so the connection is there for as long as this is. The server holds the `SocketPeer` that calls into this,
// and lets go of it at the departure, which is told once: at the first sign that the connection is going (its own
// close, the TCP connection's disconnection or error, the socket's close or disconnection), and at the latest as this
// is destroyed, so that the peer never outlives what it calls. Nothing goes out after the first sign.
#pragma once

#include "devserver/program/front_limits.h"
#include "devserver/wire/bucket.h"

#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <deque>

namespace devserver {

class WebSocketConnection final : public QObject {
public:
    // Takes the TCP connection beneath the socket into the socket's keeping.
    WebSocketConnection(QWebSocket& socket, QTcpSocket& transport, const FrontLimits& limits);
    ~WebSocketConnection() override;

    // Valid until the departure.
    SocketPeer peer();
    // Told of the departure. A sign that comes while the server calls the peer is told from the event loop, since the
    // server may not be called back before the peer's functions return.
    void onDeparture(std::function<void()> depart) { m_depart = std::move(depart); }
    bool hasDeparted() const { return m_hasDeparted; }

    // Spends one of the budget of messages for each of these frames from the client, whatever it is; false once the
    // budget is spent.
    bool spendFrames(int frames);

    void send(const QByteArray& text);
    // Writes the close from the event loop, for the same reason.
    void close(SocketPeer::Closing why);

private:
    void depart();
    void tellDeparture();
    // Closes the socket once what waits to go on the connection, the socket's own answers with it, passes its bound.
    void closeIfTooMuchUnsent();
    void closeWithoutStatus();

    QWebSocket& m_socket;
    QTcpSocket& m_transport;
    const FrontLimits& m_limits;
    std::function<void()> m_depart;
    QTimer m_ping;
    QTimer m_silence;
    QTimer m_writeWait;
    Bucket m_messages;
    // Of the bytes written to the connection, how many have gone, and where each message not yet gone ends.
    qint64 m_written = 0;
    std::deque<qint64> m_unsentEnds;
    bool m_isServingPeer = false;
    bool m_hasDeparted = false;
    bool m_isClosing = false;
};

} // namespace devserver
