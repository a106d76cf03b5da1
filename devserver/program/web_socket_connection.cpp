#include "devserver/program/web_socket_connection.h"

#include <QScopedValueRollback>

namespace devserver {
namespace {

// A server's frames are not masked.
constexpr std::array<char, 2> emptyCloseFrame{char(0x88), 0x00};

} // namespace

WebSocketConnection::WebSocketConnection(QWebSocket& socket, QTcpSocket& transport, const FrontLimits& limits)
    : QObject(&socket)
    , m_socket(socket)
    , m_transport(transport)
    , m_limits(limits)
    , m_messages(limits.messages)
{
    // A child after this one, so that it is still there while this is destroyed.
    transport.setParent(&socket);
    connect(&transport, &QAbstractSocket::disconnected, this, &WebSocketConnection::depart);
    connect(&transport, &QAbstractSocket::errorOccurred, this, &WebSocketConnection::depart);
    connect(&socket, &QWebSocket::aboutToClose, this, &WebSocketConnection::depart);
    connect(&socket, &QWebSocket::disconnected, this, &WebSocketConnection::depart);

    m_ping.callOnTimeout(&socket, [&socket] { socket.ping(); });
    m_ping.start(m_limits.pingPeriod);
    m_silence.callOnTimeout(this, [this] { close(SocketPeer::Closing::plain); });
    m_silence.start(m_limits.longestSilence);
    connect(&socket, &QWebSocket::pong, &m_silence, qOverload<>(&QTimer::start));
    m_writeWait.setSingleShot(true);
    m_writeWait.callOnTimeout(this, [this] { close(SocketPeer::Closing::plain); });
    connect(&transport, &QIODevice::bytesWritten, this, [this](qint64 written) {
        m_written += written;
        while (!m_unsentEnds.empty() && m_unsentEnds.front() <= m_written)
            m_unsentEnds.pop_front();
        if (m_unsentEnds.empty())
            m_writeWait.stop();
        else
            m_writeWait.start(m_limits.writeWait);
    });
    // After the socket has read, and answered what it answers itself: pongs go on the connection as messages do.
    connect(&transport, &QIODevice::readyRead, this, &WebSocketConnection::closeIfTooMuchUnsent);
}

WebSocketConnection::~WebSocketConnection()
{
    tellDeparture();
}

SocketPeer WebSocketConnection::peer()
{
    return {.send =
                [this](const QByteArray& text) {
                    const QScopedValueRollback serving(m_isServingPeer, true);
                    send(text);
                },
            .close =
                [this](SocketPeer::Closing why) {
                    const QScopedValueRollback serving(m_isServingPeer, true);
                    close(why);
                }};
}

bool WebSocketConnection::spendFrames(int frames)
{
    while (frames-- > 0) {
        if (m_messages.take() != Bucket::Verdict::allowed)
            return false;
    }
    return true;
}

void WebSocketConnection::send(const QByteArray& text)
{
    if (m_hasDeparted)
        return;
    m_socket.sendTextMessage(QString::fromUtf8(text));
    m_unsentEnds.push_back(m_written + m_transport.bytesToWrite());
    // What the system takes has gone, so that only what the peer leaves unread counts, and not a burst of replies.
    m_transport.flush();
    if (m_unsentEnds.size() == 1)
        m_writeWait.start(m_limits.writeWait);
    if (std::ssize(m_unsentEnds) > m_limits.mostUnsentMessages)
        close(SocketPeer::Closing::plain);
    closeIfTooMuchUnsent();
}

void WebSocketConnection::closeIfTooMuchUnsent()
{
    if (m_transport.bytesToWrite() > m_limits.mostUnsentSocketBytes)
        close(SocketPeer::Closing::plain);
}

void WebSocketConnection::close(SocketPeer::Closing why)
{
    if (std::exchange(m_isClosing, true))
        return;
    depart();
    // Nothing more is read from a peer that breaks the protocol, so that Qt answers nothing of what it sent.
    if (why == SocketPeer::Closing::protocolError)
        QObject::disconnect(&m_transport, &QIODevice::readyRead, nullptr, nullptr);
    QTimer::singleShot(0, this, [this, why] {
        if (why == SocketPeer::Closing::messageTooLong)
            m_socket.close(QWebSocketProtocol::CloseCodeTooMuchData);
        else if (why == SocketPeer::Closing::protocolError)
            m_socket.close(QWebSocketProtocol::CloseCodeProtocolError);
        else
            closeWithoutStatus();
    });
}

void WebSocketConnection::depart()
{
    if (std::exchange(m_hasDeparted, true))
        return;
    m_ping.stop();
    m_silence.stop();
    m_writeWait.stop();
    if (m_isServingPeer)
        QMetaObject::invokeMethod(this, &WebSocketConnection::tellDeparture, Qt::QueuedConnection);
    else
        tellDeparture();
}

void WebSocketConnection::tellDeparture()
{
    if (const auto depart = std::exchange(m_depart, {}))
        depart();
}

void WebSocketConnection::closeWithoutStatus()
{
    if (m_transport.state() != QAbstractSocket::ConnectedState)
        return;
    // Nothing more is read, so that QWebSocket answers no ping and no close of the client's after this frame.
    QObject::disconnect(&m_transport, &QIODevice::readyRead, nullptr, nullptr);
    m_transport.skip(m_transport.bytesAvailable());
    m_transport.write(emptyCloseFrame.data(), emptyCloseFrame.size());
    // Closes once the frame has gone, and QWebSocket then reports the disconnection. A client that reads nothing
    // more may not keep its seat by it.
    m_transport.disconnectFromHost();
    QTimer::singleShot(m_limits.longestClosing, &m_transport, &QTcpSocket::abort);
}

} // namespace devserver
