/*
 * Sends HTTP requests to a local port over one connection that it reuses, and hands each answer to
 * the coroutine waiting in send. Incoming bytes gather until an answer is whole; a lost
 * connection, an unreadable head or the deadline ends the wait with a failure instead. There is
 * one slot for the waiting call and one receive buffer, so a new send must wait until the last has
 * finished.
 */
#include "http_link.h"

#include <QHostAddress>

namespace {

constexpr auto answerDeadline = 10s;
// Well within the server's idle time-out, so that a request never races the server closing the connection beneath it.
constexpr auto longestReuse = 30s;
constexpr qsizetype largestAnswer = 4 * 1024 * 1024;

struct Head {
    int status = 0;
    qsizetype bodyLength = 0;
    bool closes = false;
};

// Splits at line feeds and trims away the carriage returns. A status that is not a number reads as
// 0 and is refused below, as is a length that is missing, unreadable, negative or too large.
std::optional<Head> readHead(const QByteArray& text)
{
    const auto lines = text.split('\n');
    const auto statusLine = lines.front().trimmed().split(' ');
    if (statusLine.size() < 2 || !statusLine[0].startsWith("HTTP/1."))
        return std::nullopt;
    Head head{.status = statusLine[1].toInt()};
    bool hasLength = false;
    for (const auto& line : lines.mid(1)) {
        const auto colon = line.indexOf(':');
        const auto name = line.left(colon).trimmed().toLower();
        const auto value = line.mid(colon + 1).trimmed();
        if (name == "content-length")
            head.bodyLength = value.toLongLong(&hasLength);
        else if (name == "connection")
            head.closes = value.toLower() == "close";
        else if (name == "transfer-encoding")
            return std::nullopt; // The server always gives a length.
    }
    if (!hasLength || head.status < 100 || head.bodyLength < 0 || head.bodyLength > largestAnswer)
        return std::nullopt;
    return head;
}

} // namespace

HttpLink::HttpLink(quint16 port)
    : m_port(port)
{
    QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { readAnswer(); });
    QObject::connect(&m_socket, &QTcpSocket::disconnected,
                     [this] { finish({.failure = HttpAnswer::Failure::closed}); });
    QObject::connect(&m_socket, &QTcpSocket::errorOccurred,
                     [this] { finish({.failure = HttpAnswer::Failure::closed}); });
}

Task<HttpAnswer> HttpLink::send(HttpCall call)
{
    const bool isStale = Clock::elapsed() - m_lastUse > longestReuse;
    if (m_socket.state() != QAbstractSocket::ConnectedState || isStale) {
        // Aborting also drops a stale connection, and clearing the buffer keeps half an old answer
        // from being read as the start of the next.
        m_socket.abort();
        m_received.clear();
        m_socket.connectToHost(QHostAddress::LocalHost, m_port);
    }
    QByteArray request = call.method + ' ' + call.path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port)
        + "\r\nContent-Length: " + QByteArray::number(call.body.size()) + "\r\n";
    if (!call.authorization.isEmpty())
        request += "Authorization: " + call.authorization + "\r\n";
    if (!call.body.isEmpty())
        request += "Content-Type: application/json\r\n";
    // Written while the connection opens too: the socket holds it until then.
    m_socket.write(request + "\r\n" + call.body);
    // Filled only after the abort above, whose disconnected signal would otherwise end this new
    // call as closed.
    m_answer.emplace();
    m_deadline.start(answerDeadline, [this] {
        // Finishing comes before the abort, because the first result wins and the abort would
        // report closed.
        finish({.failure = HttpAnswer::Failure::timedOut});
        m_socket.abort();
    });
    const auto answer = m_answer->task();
    auto result = co_await answer;
    // Reuse is timed from the end of a call, not from its start.
    m_lastUse = Clock::elapsed();
    co_return result;
}

void HttpLink::readAnswer()
{
    m_received += m_socket.readAll();
    // Runs again for every batch of bytes, so an incomplete head or body simply waits for more.
    const auto headEnd = m_received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const auto head = readHead(m_received.left(headEnd));
    if (!head) {
        finish({.failure = HttpAnswer::Failure::unreadable});
        return m_socket.abort();
    }
    const auto bodyStart = headEnd + 4;
    // With the blank line found at 100 the body starts at 104, and a length of 50 needs 154 bytes
    // in all.
    if (m_received.size() - bodyStart < head->bodyLength)
        return;
    HttpAnswer answer{.status = head->status, .body = m_received.mid(bodyStart, head->bodyLength)};
    m_received.remove(0, bodyStart + head->bodyLength);
    if (head->closes)
        m_socket.disconnectFromHost();
    finish(std::move(answer));
}

void HttpLink::finish(HttpAnswer answer)
{
    m_deadline.stop();
    // Emptying the slot before completing it makes later endings of the same call do nothing.
    if (const auto waiting = std::exchange(m_answer, std::nullopt))
        waiting->complete(std::move(answer));
}
