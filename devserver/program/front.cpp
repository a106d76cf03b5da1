#include "devserver/program/front.h"

#include "devserver/program/http_connection.h"
#include "devserver/server.h"
#include "devserver/wire/pace.h"
#include "devserver/wire/realtime.h"

#include <QNetworkProxy>
#include <QTimer>
#include <QWebSocket>

#include <deque>
#include <sys/resource.h>

namespace devserver {
namespace {

// A server's frames are not masked.
constexpr std::array<char, 2> emptyCloseFrame{char(0x88), 0x00};

qsizetype descriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<int>::max();
    return static_cast<qsizetype>(limit.rlim_cur);
}

// One client's socket, living as long as its QWebSocket. The game server's plain close frame carries no status code,
// and QWebSocket always writes one, so that frame is written here on the TCP connection beneath the socket. Nothing
// goes out after a close.
class Connection final : public QObject {
public:
    Connection(QWebSocket* socket, QTcpSocket* transport, const FrontLimits& limits)
        : QObject(socket)
        , m_socket(socket)
        , m_transport(transport)
        , m_limits(limits)
        , m_messages(limits.messageBurst, limits.messagePeriod)
    {
        m_ping.callOnTimeout(socket, [socket] { socket->ping(); });
        m_ping.start(m_limits.pingPeriod);
        m_silence.callOnTimeout(this, [this] { close(SocketPeer::Closing::plain); });
        m_silence.start(m_limits.longestSilence);
        connect(socket, &QWebSocket::pong, &m_silence, qOverload<>(&QTimer::start));
        m_writeWait.setSingleShot(true);
        m_writeWait.callOnTimeout(this, [this] { close(SocketPeer::Closing::plain); });
        connect(transport, &QIODevice::bytesWritten, this, [this](qint64 written) {
            m_written += written;
            while (!m_unsentEnds.empty() && m_unsentEnds.front() <= m_written)
                m_unsentEnds.pop_front();
            if (m_unsentEnds.empty())
                m_writeWait.stop();
            else
                m_writeWait.start(m_limits.writeWait);
        });
        // After the socket has read, and answered what it answers itself: pongs go on the connection as messages do.
        connect(transport, &QIODevice::readyRead, this, &Connection::holdUnsentBytes);
    }

    SocketPeer peer()
    {
        return {.send = [this](const QByteArray& text) { send(text); },
                .close = [this](SocketPeer::Closing why) { close(why); }};
    }

    // Whether these frames from the client keep within its budget of messages: each frame spends one, whatever it is.
    bool admitsFrames(int frames)
    {
        while (frames-- > 0) {
            if (m_messages.take() != Pace::Verdict::allowed)
                return false;
        }
        return true;
    }

    bool isClosing() const { return m_isClosing; }

    void send(const QByteArray& text)
    {
        if (m_isClosing)
            return;
        m_socket->sendTextMessage(QString::fromUtf8(text));
        m_unsentEnds.push_back(m_written + m_transport->bytesToWrite());
        // What the system takes has gone, so that only what the peer leaves unread counts, and not a burst of replies.
        m_transport->flush();
        if (m_unsentEnds.size() == 1)
            m_writeWait.start(m_limits.writeWait);
        if (std::ssize(m_unsentEnds) > m_limits.mostUnsentMessages)
            close(SocketPeer::Closing::plain);
        holdUnsentBytes();
    }

    // Whatever waits to go on the connection, the socket's own answers with it, is held to its bound.
    void holdUnsentBytes()
    {
        if (m_transport && m_transport->bytesToWrite() > m_limits.mostUnsentSocketBytes)
            close(SocketPeer::Closing::plain);
    }

    // From the event loop, since the server may not be called back before `SocketPeer::close` returns.
    void close(SocketPeer::Closing why)
    {
        if (std::exchange(m_isClosing, true))
            return;
        m_ping.stop();
        m_silence.stop();
        m_writeWait.stop();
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
        QTimer::singleShot(m_limits.longestClosing, m_transport.get(), &QTcpSocket::abort);
    }

    QWebSocket* m_socket;
    QPointer<QTcpSocket> m_transport;
    const FrontLimits& m_limits;
    QTimer m_ping;
    QTimer m_silence;
    QTimer m_writeWait;
    Pace m_messages;
    // Of the bytes written to the connection, how many have gone, and where each message not yet gone ends.
    qint64 m_written = 0;
    std::deque<qint64> m_unsentEnds;
    bool m_isClosing = false;
};

// Counts every frame that comes on a socket's connection, of whatever kind and however short, reading the bytes that
// the socket is about to read: Qt answers a ping and takes an empty fragment without a word to the front, so a socket
// that sent only those would spend nothing of its budget. It is first to hear of new bytes and hears again once the
// socket has read, so that it knows which of those still unread it has counted already.
class FrameTap final : public QObject {
public:
    // What a connection's tap is found by, as the type is not known to Qt's casts.
    static constexpr auto name = "frame tap";

    explicit FrameTap(QTcpSocket& transport)
        : QObject(&transport)
        , m_transport(transport)
    {
        setObjectName(name);
        connect(&transport, &QIODevice::readyRead, this, &FrameTap::count);
    }

    // Called for the frames counted since, once the socket has been adopted.
    void onFrames(std::function<void(int)> charge)
    {
        m_charge = std::move(charge);
        connect(&m_transport, &QIODevice::readyRead, this, &FrameTap::afterReading);
        afterReading();
        if (m_frames > 0)
            m_charge(std::exchange(m_frames, 0));
    }

private:
    void count()
    {
        const auto unread = m_transport.peek(m_transport.bytesAvailable());
        for (auto fresh = QByteArrayView(unread).sliced(std::min(m_counted, unread.size())); !fresh.isEmpty();) {
            if (m_headEnd == 4 && m_payloadLeft > 0) {
                const auto skipped = std::min<quint64>(m_payloadLeft, fresh.size());
                m_payloadLeft -= skipped;
                fresh = fresh.sliced(qsizetype(skipped));
            } else {
                take(fresh.front());
                fresh = fresh.sliced(1);
            }
        }
        m_counted = unread.size();
        if (m_charge && m_frames > 0)
            m_charge(std::exchange(m_frames, 0));
    }

    void afterReading() { m_counted = m_transport.bytesAvailable(); }

    void take(char byte)
    {
        // The upgrade's head comes first, and ends with an empty line.
        if (m_headEnd < 4) {
            m_headEnd = byte == "\r\n\r\n"[m_headEnd] ? m_headEnd + 1 : byte == '\r' ? 1 : 0;
            return;
        }
        m_header.append(byte);
        if (m_header.size() < 2)
            return;
        const auto length = quint8(m_header[1]) & 0x7f;
        const auto lengthBytes = length == 127 ? 8 : length == 126 ? 2 : 0;
        const auto maskBytes = (quint8(m_header[1]) & 0x80) ? 4 : 0;
        if (m_header.size() < 2 + lengthBytes + maskBytes)
            return;
        quint64 payload = lengthBytes == 0 ? length : 0;
        for (int at = 2; at < 2 + lengthBytes; ++at)
            payload = payload << 8 | quint8(m_header[at]);
        m_payloadLeft = payload;
        m_header.clear();
        ++m_frames;
    }

    QTcpSocket& m_transport;
    std::function<void(int)> m_charge;
    // Of the bytes still unread, how many were counted.
    qsizetype m_counted = 0;
    int m_headEnd = 0;
    QByteArray m_header;
    quint64 m_payloadLeft = 0;
    int m_frames = 0;
};

// Hands each connection to the front as it comes, before anything is read from it.
class Listener final : public QTcpServer {
public:
    explicit Listener(std::function<void(qintptr)> accept)
        : m_accept(std::move(accept))
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override { m_accept(descriptor); }

private:
    std::function<void(qintptr)> m_accept;
};

} // namespace

Front::Front(Server& server, FrontLimits limits)
    : m_server(server)
    , m_limits(limits)
    , m_mostConnections(std::max<qsizetype>(1, descriptorLimit() - limits.descriptorReserve))
    , m_handshakes(QString(), QWebSocketServer::NonSecureMode)
{
    connect(&m_handshakes, &QWebSocketServer::newConnection, this, [this] {
        while (m_handshakes.hasPendingConnections())
            adopt(m_handshakes.nextPendingConnection());
    });
}

quint16 Front::start(quint16 port)
{
    m_listener = std::make_unique<Listener>([this](qintptr descriptor) { accept(descriptor); });
    m_listener->setProxy(QNetworkProxy::NoProxy);
    if (!m_listener->listen(QHostAddress::LocalHost, port)) {
        const auto reason = m_listener->errorString().toStdString();
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + reason);
    }
    return m_listener->serverPort();
}

void Front::accept(qintptr descriptor)
{
    auto* transport = new QTcpSocket(this);
    if (!transport->setSocketDescriptor(descriptor)) {
        delete transport;
        return;
    }
    const auto peer = transport->peerAddress();
    if (!makeRoomFor(peer)) {
        transport->abort();
        transport->deleteLater();
        return;
    }
    auto* http = new HttpConnection(*transport, m_server, m_limits, [this](QTcpSocket& socket) { upgrade(socket); });
    m_links.push_back({.transport = transport, .peer = peer, .http = http});
}

bool Front::makeRoomFor(const QHostAddress& peer)
{
    std::erase_if(m_links, [](const Link& link) {
        return !link.transport || link.transport->state() != QAbstractSocket::ConnectedState;
    });
    // Sockets are held to their own caps, of an account and of messages, and not to the connections'.
    const auto isFromPeer = [&peer](const Link& link) { return link.http && link.peer == peer; };
    if (std::ranges::count_if(m_links, isFromPeer) >= m_limits.connectionsPerAddress && !shedOne(isFromPeer))
        return false;
    return std::ssize(m_links) < m_mostConnections || shedOne([](const Link&) { return true; });
}

bool Front::shedOne(const std::function<bool(const Link&)>& among)
{
    // The connection heard from longest ago, whether it waits for a request, sends a body or takes a reply, has made
    // least use of its time: a peer mid-body or reading slowly holds a descriptor as a silent one does.
    const auto sheddable = [&](const Link& link) { return link.http && among(link); };
    auto longest = m_links.end();
    for (auto link = m_links.begin(); link != m_links.end(); ++link) {
        if (sheddable(*link) && (longest == m_links.end() || link->http->lastHeard() < longest->http->lastHeard()))
            longest = link;
    }
    if (longest == m_links.end())
        return false;
    longest->transport->abort();
    m_links.erase(longest);
    return true;
}

void Front::upgrade(QTcpSocket& transport)
{
    m_upgrades.emplace_back(&transport);
    // Before the handshake hears of any byte, so that the tap is first to see each.
    new FrameTap(transport);
    m_handshakes.handleConnection(&transport);
    // The handshake's bytes have come already.
    QMetaObject::invokeMethod(&transport, &QIODevice::readyRead, Qt::QueuedConnection);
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
    // Checked as each frame arrives, so that an oversized one is closed with 1009 before the rest of it is read.
    socket->setMaxAllowedIncomingFrameSize(m_limits.longestMessage);
    socket->setMaxAllowedIncomingMessageSize(m_limits.longestMessage);
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater, Qt::QueuedConnection);
    // A socket whose plain close cannot be written is not served.
    auto* transport = takeTransportOf(*socket);
    if (!transport)
        return socket->abort();
    auto* connection = new Connection(socket, transport, m_limits);
    auto& realtime = m_server.realtime();
    const HttpRequest upgrade{.url = socket->requestUrl(),
                              .headers = {{"Authorization", socket->request().rawHeader("Authorization")}}};
    // The token may have expired during the handshake.
    if (realtime.objectionTo(upgrade))
        return connection->close(SocketPeer::Closing::plain);

    const auto id = realtime.open(upgrade, connection->peer());
    // The account's oldest sockets give way to its newest.
    for (const auto& sockets = realtime.socketsOf(realtime.userOf(id));
         std::ssize(sockets) > m_limits.socketsPerAccount;)
        realtime.close(sockets.front());
    if (auto* tap =
            static_cast<FrameTap*>(transport->findChild<QObject*>(FrameTap::name, Qt::FindDirectChildrenOnly))) {
        tap->onFrames([&realtime, connection, id](int frames) {
            if (!connection->isClosing() && !connection->admitsFrames(frames))
                realtime.close(id);
        });
    }
    connect(socket, &QWebSocket::textMessageReceived, this, [&realtime, connection, id](const QString& text) {
        // Its frames may have spent the budget before it was whole.
        if (!connection->isClosing())
            realtime.receive(id, text.toUtf8());
    });
    connect(socket, &QWebSocket::binaryMessageReceived, connection,
            [connection] { connection->close(SocketPeer::Closing::plain); });
    connect(socket, &QObject::destroyed, this, [&realtime, id] { realtime.closed(id); });
}

} // namespace devserver
