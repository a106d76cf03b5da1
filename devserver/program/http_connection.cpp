#include "devserver/program/http_connection.h"

#include "devserver/server.h"
#include "devserver/wire/http_api.h"
#include "devserver/wire/realtime.h"
#include "devserver/wire/refusal.h"

namespace devserver {
namespace {

QByteArray reasonOf(int status)
{
    static const std::map<int, QByteArray> reasons{{200, "OK"},
                                                   {400, "Bad Request"},
                                                   {401, "Unauthorized"},
                                                   {403, "Forbidden"},
                                                   {404, "Not Found"},
                                                   {409, "Conflict"},
                                                   {426, "Upgrade Required"},
                                                   {429, "Too Many Requests"},
                                                   {431, "Request Header Fields Too Large"},
                                                   {500, "Internal Server Error"},
                                                   {501, "Not Implemented"},
                                                   {503, "Service Unavailable"}};
    return reasons.contains(status) ? reasons.at(status) : "Error";
}

// The socket protocol's one version, which a client of another is told of.
constexpr auto socketVersion = "13";
// A handshake's key is 16 bytes, in base64.
constexpr qsizetype socketKeyBytes = 16;

struct HandshakeObjection {
    HttpResponse response;
    QByteArray headers;
};

// What the socket's handshake asks beside the headers that make it an upgrade, which Qt does not check.
std::optional<HandshakeObjection> objectionToHandshake(const HttpRequest& upgrade)
{
    const auto key = upgrade.headers.value("Sec-WebSocket-Key");
    const auto decoded = QByteArray::fromBase64Encoding(key, QByteArray::AbortOnBase64DecodingErrors);
    const auto version = upgrade.headers.value("Sec-WebSocket-Version");
    if (upgrade.method != "GET" || !decoded || decoded.decoded.size() != socketKeyBytes || version.isEmpty())
        return HandshakeObjection{.response = {.status = 400, .body = "Invalid WebSocket handshake\n"}};
    if (version != socketVersion)
        return HandshakeObjection{.response = {.status = 426, .body = "Unsupported WebSocket version\n"},
                                  .headers = "Sec-WebSocket-Version: " + QByteArray(socketVersion) + "\r\n"};
    return std::nullopt;
}

} // namespace

quint64 nextHeard()
{
    static quint64 heardSoFar = 0;
    return ++heardSoFar;
}

HttpConnection::HttpConnection(QTcpSocket& transport, Server& server, const FrontLimits& limits, FrontCalls front,
                               Arrival arrival)
    : QObject(&transport)
    , m_transport(transport)
    , m_server(server)
    , m_limits(limits)
    , m_front(std::move(front))
    , m_framing({.largestHead = limits.largestHead, .largestBody = limits.largestBody})
    , m_lastHeard(arrival.heard)
    , m_arrived(arrival.since)
{
    // Past this the system holds what the peer sends, and in the end the peer itself.
    m_transport.setReadBufferSize(m_limits.readPiece + m_limits.largestHead);
    m_deadline.setSingleShot(true);
    m_deadline.callOnTimeout(this, [this] {
        // A peer that does not take its reply gets nothing more; one that sends no request has nothing to wait for.
        if (m_phase == Phase::replying || m_phase == Phase::ending)
            m_transport.abort();
        else
            m_transport.disconnectFromHost();
    });
    connect(&m_transport, &QAbstractSocket::disconnected, this, [this] { m_transport.deleteLater(); });
    connect(&m_transport, &QIODevice::readyRead, this, [this] { m_front.readable(); });
    connect(&m_transport, &QIODevice::bytesWritten, this, [this] {
        hear();
        if (m_file)
            streamFile();
        readRequests();
    });
    // From when it came, which may be a moment before it was set up.
    m_deadline.start(std::max(Milliseconds(0), m_limits.headDeadline - Milliseconds(m_arrived.elapsed())));
}

void HttpConnection::readRequests()
{
    while (m_phase != Phase::ending && !m_file && m_transport.bytesToWrite() < m_limits.mostUnsentBytes) {
        // The head of an upgrade is read again by the socket's handshake.
        if (m_framing.isBetweenRequests() && !m_transport.isTransactionStarted())
            m_transport.startTransaction();
        const auto bytes = m_transport.peek(std::min(m_transport.bytesAvailable(), m_limits.readPiece));
        if (bytes.isEmpty())
            break;
        m_transport.skip(m_framing.take(bytes));
        hear();
        if (const auto& refusal = m_framing.refusal())
            return refuse(*refusal, "application/json");
        // After the replies before it, which have all been written, since a request is answered before the next is
        // read. Flushed, so that the body's deadline and not a reply's runs while the body comes.
        if (m_framing.takeExpectsContinue()) {
            m_transport.write("HTTP/1.1 100 Continue\r\n\r\n");
            m_transport.flush();
        }
        auto framed = m_framing.takeRequest();
        if (framed && framed->isUpgrade)
            return upgrade(*framed);
        if (!m_framing.isInHead() && m_transport.isTransactionStarted())
            m_transport.commitTransaction();
        if (framed)
            answer(*framed);
    }
    setPhaseAndDeadline();
}

void HttpConnection::answer(const FramedRequest& framed)
{
    // A HEAD reply is its head alone: a body would be read as the start of the next reply.
    const bool isHeadOnly = framed.request.method == "HEAD";
    if (const auto path = streamedFileOf(m_server, framed.request); !path.isEmpty()) {
        // Counted before it is opened, so that a file that is there is never missing for want of a descriptor.
        auto descriptor = m_front.takeFileDescriptor();
        if (!descriptor)
            return refuse(refusedRequest(framed.request, {Refusal::unavailable, "no room to open a file"}),
                          "application/json");
        auto file = std::make_unique<QFile>(path);
        if (file->open(QFile::ReadOnly)) {
            reply(200, "video/x-msvideo", file->size(), framed.closesAfter);
            if (!isHeadOnly) {
                m_file = std::move(file);
                m_fileDescriptor = std::move(descriptor);
                return streamFile();
            }
            if (m_closesAfterReply)
                end();
            return;
        }
    }
    const auto response = m_server.handle(framed.request);
    reply(response.status, "application/json", response.body.size(), framed.closesAfter);
    if (!isHeadOnly)
        m_transport.write(response.body);
    if (m_closesAfterReply)
        end();
}

void HttpConnection::upgrade(const FramedRequest& framed)
{
    // What follows a refused upgrade was meant for a socket, and would be read as requests.
    if (const auto objection = objectionToHandshake(framed.request))
        return refuse(objection->response, "text/plain; charset=utf-8", objection->headers);
    if (const auto objection = m_server.realtime().objectionToUpgrade(framed.request))
        return refuse(*objection, "text/plain; charset=utf-8");
    m_transport.rollbackTransaction();
    m_transport.disconnect(this);
    m_deadline.stop();
    m_front.upgrade();
    deleteLater();
}

void HttpConnection::reply(int status, QByteArrayView contentType, qint64 length, bool closesAfter,
                           QByteArrayView moreHeaders)
{
    m_closesAfterReply = closesAfter;
    m_transport.write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) + "\r\nContent-Type: "
                      + contentType.toByteArray() + "\r\nContent-Length: " + QByteArray::number(length)
                      + (closesAfter ? "\r\nConnection: close" : "") + "\r\n" + moreHeaders.toByteArray() + "\r\n");
}

void HttpConnection::refuse(const HttpResponse& refusal, QByteArrayView contentType, QByteArrayView moreHeaders)
{
    setPhase(Phase::ending);
    if (m_transport.isTransactionStarted())
        m_transport.commitTransaction();
    reply(refusal.status, contentType, refusal.body.size(), true, moreHeaders);
    m_transport.write(refusal.body);
    lingerThenClose();
}

void HttpConnection::lingerThenClose()
{
    // What the peer still sends is dropped for a moment first: a connection closed with unread bytes is reset, and
    // a reset can take the reply with it.
    const auto drop = [this] { m_transport.skip(m_transport.bytesAvailable()); };
    drop();
    disconnect(&m_transport, &QIODevice::readyRead, this, nullptr);
    disconnect(&m_transport, &QIODevice::bytesWritten, this, nullptr);
    connect(&m_transport, &QIODevice::readyRead, this, drop);
    QTimer::singleShot(m_limits.lingerAfterRefusal, &m_transport, &QTcpSocket::disconnectFromHost);
    m_deadline.start(m_limits.lingerAfterRefusal + m_limits.longestClosing);
}

void HttpConnection::streamFile()
{
    while (m_file && m_transport.bytesToWrite() < m_limits.mostUnsentBytes) {
        const auto piece = m_file->read(m_limits.readPiece);
        if (!piece.isEmpty())
            m_transport.write(piece);
        if (m_file->atEnd() || piece.isEmpty()) {
            m_file.reset();
            m_fileDescriptor.reset();
            if (m_closesAfterReply)
                end();
        }
    }
}

void HttpConnection::setPhaseAndDeadline()
{
    const auto phase = m_phase == Phase::ending    ? Phase::ending
        : m_file || m_transport.bytesToWrite() > 0 ? Phase::replying
        : m_framing.isInHead()                     ? Phase::head
        : !m_framing.isBetweenRequests()           ? Phase::body
        : m_phase == Phase::firstHead              ? Phase::firstHead
                                                   : Phase::idle;
    // A reply's time-out starts again only as its bytes go, never as the peer sends more.
    const auto previous = m_phase;
    if (previous == phase)
        return;
    setPhase(phase);
    // A head's deadline runs from the connection's start, or from the end of the request before it as the idle time
    // does: its first byte does not start the time again, or a byte after a long silence would buy a deadline more.
    if (phase == Phase::head
        && (previous == Phase::firstHead
            || (previous == Phase::idle && m_deadline.remainingTimeAsDuration() < m_limits.headDeadline)))
        return;
    static const std::map<Phase, Milliseconds FrontLimits::*> deadlines{{Phase::firstHead, &FrontLimits::headDeadline},
                                                                        {Phase::idle, &FrontLimits::idleTimeout},
                                                                        {Phase::head, &FrontLimits::headDeadline},
                                                                        {Phase::body, &FrontLimits::bodyDeadline},
                                                                        {Phase::replying, &FrontLimits::replyDeadline}};
    if (const auto deadline = deadlines.find(phase); deadline != deadlines.end())
        m_deadline.start(m_limits.*deadline->second);
}

void HttpConnection::setPhase(Phase phase)
{
    const auto previous = std::exchange(m_phase, phase);
    if (previous != phase)
        m_front.moved();
}

void HttpConnection::hear()
{
    m_lastHeard = nextHeard();
    m_front.moved();
}

void HttpConnection::end()
{
    setPhase(Phase::ending);
    // Requests sent behind the last one go unanswered, as a refusal's do.
    if (m_transport.bytesAvailable() > 0)
        return lingerThenClose();
    m_transport.disconnectFromHost();
    m_deadline.start(m_limits.replyDeadline);
}

} // namespace devserver
