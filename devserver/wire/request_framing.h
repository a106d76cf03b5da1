// Follows the requests on one HTTP connection as their bytes arrive, so that a head or a body over the limits, or a
// chunked body whose framing is broken, is refused at once rather than read to its end.
#pragma once

#include "core/net/http.h"

#include <QByteArrayView>

#include <functional>
#include <optional>

namespace devserver {

// Far above any token or key that a client sends, and below what the HTTP parser beneath takes.
inline constexpr qsizetype largestHead = 32 * 1024;

class RequestFraming {
public:
    // What the connection is to be answered with before it is closed. Once it has been given, nothing more is read.
    std::optional<HttpResponse> read(QByteArrayView bytes);
    // After the head of a request to upgrade, the rest belongs to the socket.
    bool isUpgraded() const { return m_part == Part::upgraded; }

    // Calls `body` with each piece of a body as it is read, chunked or not: for a caller that has no HTTP parser.
    void keepBodies(std::function<void(QByteArrayView)> body) { m_body = std::move(body); }

private:
    enum class Part { head, body, chunkSize, chunk, chunkEnd, trailer, upgraded, refused };

    std::optional<HttpResponse> readHead(QByteArrayView& bytes);
    // Moves the bytes up to the end of the line into m_text; false once m_text would grow beyond `longest`.
    bool takeLine(QByteArrayView& bytes, qsizetype longest);
    std::optional<HttpResponse> endHead();
    std::optional<HttpResponse> readChunkSize();
    void skipBody(QByteArrayView& bytes);

    Part m_part = Part::head;
    // The head, a chunk's size line or a trailer so far.
    QByteArray m_text;
    // Of the present body or chunk, still to come.
    qint64 m_left = 0;
    // Of the present chunked body.
    qint64 m_bodySize = 0;
    std::function<void(QByteArrayView)> m_body;
};

} // namespace devserver
