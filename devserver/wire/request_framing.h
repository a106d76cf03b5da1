// Reads the requests of one HTTP connection as their bytes arrive, so that a head or a body over the limits, or a
// chunked body whose framing is broken, is refused at once rather than read to its end.
#pragma once

#include "core/net/http.h"
#include "devserver/wire/http_api.h"

#include <QByteArrayView>

#include <optional>

namespace devserver {

// Far above any token or key that a client sends.
inline constexpr qsizetype largestHead = 32 * 1024;

// A request whose last byte has come.
struct FramedRequest {
    // With the Authorization header alone, which is all that the routes read, and for an upgrade the handshake's
    // `Sec-WebSocket-Key` and `Sec-WebSocket-Version`, each of several lines joined by commas.
    HttpRequest request;
    // The rest of the connection belongs to a socket.
    bool isUpgrade = false;
    // The peer asked for the connection to close after the reply, or speaks HTTP/1.0 without keeping it alive.
    bool closesAfter = false;
};

struct FramingLimits {
    qsizetype largestHead = devserver::largestHead;
    qsizetype largestBody = devserver::largestBody;
};

class RequestFraming {
public:
    explicit RequestFraming(FramingLimits limits = {})
        : m_limits(limits)
    {
    }

    // Reads the bytes up to the end of the next request at most, or of the head that asks to upgrade, and gives how
    // many it took. Takes nothing once refused.
    qsizetype take(QByteArrayView bytes);
    // The request that the last take ended, once.
    std::optional<FramedRequest> takeRequest() { return std::exchange(m_request, std::nullopt); }
    // What the connection is to be answered with before it is closed.
    const std::optional<HttpResponse>& refusal() const { return m_refusal; }
    // Whether the peer waits to be told to go on before it sends the body of the head just read, once: a client that
    // asks so gets no reply at all until then.
    bool takeExpectsContinue() { return std::exchange(m_expectsContinue, false); }

    // Takes all of the bytes, dropping the requests they end: for a caller that wants only the verdict.
    std::optional<HttpResponse> read(QByteArrayView bytes);

    // No byte of a request has come since the last one ended.
    bool isBetweenRequests() const { return m_part == Part::head && m_text.isEmpty(); }
    bool isInHead() const { return m_part == Part::head && !m_text.isEmpty(); }
    // After the head of a request to upgrade, the rest belongs to the socket.
    bool isUpgraded() const { return m_part == Part::upgraded; }

private:
    enum class Part { head, body, chunkSize, chunk, chunkEnd, trailer, upgraded, refused };

    void step(QByteArrayView& bytes);
    std::optional<HttpResponse> readHead(QByteArrayView& bytes);
    // Moves the bytes up to the end of the line into m_text; false once m_text would grow beyond `longest`.
    bool takeLine(QByteArrayView& bytes, qsizetype longest);
    std::optional<HttpResponse> endHead();
    std::optional<HttpResponse> readChunkSize();
    void takeBody(QByteArrayView& bytes);
    void endRequest();

    FramingLimits m_limits;
    Part m_part = Part::head;
    // The head, a chunk's size line or a trailer so far.
    QByteArray m_text;
    // Of the present body or chunk, still to come.
    qint64 m_left = 0;
    // Of the present chunked body.
    qint64 m_bodySize = 0;
    // The request so far, from its head on.
    FramedRequest m_reading;
    std::optional<FramedRequest> m_request;
    std::optional<HttpResponse> m_refusal;
    bool m_expectsContinue = false;
};

} // namespace devserver
