#include "devserver/wire/request_framing.h"

#include "devserver/wire/http_api.h"
#include "devserver/wire/refusal.h"

namespace devserver {
namespace {

// A chunk's size in hexadecimal, with room for extensions that nothing here reads.
constexpr qsizetype longestChunkSizeLine = 256;
// Sixteen hexadecimal digits already reach past any body that is taken.
constexpr qsizetype mostChunkSizeDigits = 15;

// Before a request's route is known, so in the server's own shape, whatever the route; only the head's 431 is no
// status of its code.
HttpResponse refusalWith(int status, Refusal::Code code, const char* message)
{
    auto answer = errorAnswer({code, message}, Refuser::server);
    answer.status = status;
    return answer;
}

HttpResponse bodyTooLarge()
{
    return refusalWith(400, Refusal::invalidArgument, "http: request body too large");
}

HttpResponse brokenChunks()
{
    return refusalWith(400, Refusal::invalidArgument, "http: malformed chunked body");
}

HttpResponse brokenHead()
{
    return refusalWith(400, Refusal::invalidArgument, "http: malformed request head");
}

HttpResponse headTooLarge()
{
    return refusalWith(431, Refusal::invalidArgument, "http: request header fields too large");
}

HttpResponse brokenHost(const char* message)
{
    return refusalWith(400, Refusal::invalidArgument, message);
}

bool isDigit(char one)
{
    return one >= '0' && one <= '9';
}

bool isHexDigit(char one)
{
    return isDigit(one) || (one >= 'a' && one <= 'f') || (one >= 'A' && one <= 'F');
}

bool isLetter(char one)
{
    return (one >= 'a' && one <= 'z') || (one >= 'A' && one <= 'Z');
}

// A name or an address, with or without a port: the characters that a URI's host and port are written in.
bool isHost(QByteArrayView value)
{
    constexpr std::string_view punctuation = "-._~%!$&'()*+,;=:[]";
    return std::ranges::all_of(value, [&](char one) {
        return isLetter(one) || isDigit(one) || punctuation.find(one) != std::string_view::npos;
    });
}

// Whether a header's comma-separated list holds the token, which is told apart from words that hold it.
bool listHas(QByteArrayView value, QByteArrayView token)
{
    const auto members = value.toByteArray().split(',');
    return std::ranges::any_of(
        members, [&](const QByteArray& member) { return member.trimmed().compare(token, Qt::CaseInsensitive) == 0; });
}

// What a socket's handshake is checked by, beside the two headers that make it one; a header given twice is kept as
// the list that both make.
void keepForHandshake(QMap<QByteArray, QByteArray>& headers, QByteArrayView name, QByteArrayView value)
{
    for (const QByteArray kept : {"Sec-WebSocket-Key", "Sec-WebSocket-Version"}) {
        if (name.compare(kept, Qt::CaseInsensitive) == 0)
            headers[kept] = headers.contains(kept) ? headers[kept] + ", " + value.toByteArray() : value.toByteArray();
    }
}

QByteArrayView withoutLineEnd(QByteArrayView line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

std::optional<qint64> decimal(QByteArrayView text)
{
    const auto digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 18 || !std::ranges::all_of(digits, isDigit))
        return std::nullopt;
    return digits.toLongLong();
}

std::optional<qint64> hexadecimal(QByteArrayView line)
{
    const auto extensions = line.indexOf(';');
    const auto digits = (extensions < 0 ? line : line.first(extensions)).trimmed();
    if (digits.isEmpty() || digits.size() > mostChunkSizeDigits || !std::ranges::all_of(digits, isHexDigit))
        return std::nullopt;
    return digits.toLongLong(nullptr, 16);
}

bool mayBeginChunkSize(QByteArrayView partial)
{
    if (const auto extensions = partial.indexOf(';'); extensions >= 0)
        partial = partial.first(extensions);
    if (partial.endsWith('\r'))
        partial.chop(1);
    const auto digits = std::ranges::count_if(partial, isHexDigit);
    return digits <= mostChunkSizeDigits
        && std::ranges::all_of(partial, [](char one) { return isHexDigit(one) || one == ' ' || one == '\t'; });
}

} // namespace

qsizetype RequestFraming::take(QByteArrayView bytes)
{
    const auto given = bytes.size();
    while (!bytes.isEmpty() && !m_request && m_part != Part::upgraded && m_part != Part::refused)
        step(bytes);
    return given - bytes.size();
}

std::optional<HttpResponse> RequestFraming::read(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && !m_refusal && !isUpgraded()) {
        bytes = bytes.sliced(take(bytes));
        m_request.reset();
    }
    return m_refusal;
}

void RequestFraming::step(QByteArrayView& bytes)
{
    auto refuse = [this](HttpResponse response) {
        m_part = Part::refused;
        m_text.clear();
        m_reading = {};
        m_refusal = std::move(response);
        m_expectsContinue = false;
    };
    switch (m_part) {
    case Part::head:
        if (auto response = readHead(bytes))
            refuse(*response);
        break;
    case Part::body:
        takeBody(bytes);
        if (m_left == 0)
            endRequest();
        break;
    case Part::chunkSize:
        if (!takeLine(bytes, longestChunkSizeLine))
            refuse(brokenChunks());
        else if (auto response = readChunkSize())
            refuse(*response);
        break;
    case Part::chunk:
        takeBody(bytes);
        if (m_left == 0)
            m_part = Part::chunkEnd;
        break;
    case Part::chunkEnd:
        // The only line that may follow a chunk is an empty one.
        if (!takeLine(bytes, 2) || (m_text != "\r" && m_text != "\n" && m_text != "\r\n")) {
            refuse(brokenChunks());
        } else if (m_text.endsWith('\n')) {
            m_text.clear();
            m_part = Part::chunkSize;
        }
        break;
    case Part::trailer:
        if (!takeLine(bytes, m_limits.largestHead)) {
            refuse(headTooLarge());
        } else if (m_text.endsWith("\n\n") || m_text.endsWith("\n\r\n") || m_text == "\r\n" || m_text == "\n") {
            m_text.clear();
            endRequest();
        }
        break;
    case Part::upgraded:
    case Part::refused:
        break;
    }
}

void RequestFraming::endRequest()
{
    m_part = Part::head;
    m_request = std::exchange(m_reading, {});
    m_expectsContinue = false;
}

bool RequestFraming::takeLine(QByteArrayView& bytes, qsizetype longest)
{
    const auto end = bytes.indexOf('\n');
    const auto taken = end < 0 ? bytes.size() : end + 1;
    if (m_text.size() + taken > longest)
        return false;
    m_text.append(bytes.first(taken));
    bytes = bytes.sliced(taken);
    return true;
}

std::optional<HttpResponse> RequestFraming::readHead(QByteArrayView& bytes)
{
    // Empty lines before a request are passed over.
    if (m_text.isEmpty()) {
        while (bytes.startsWith("\r\n") || bytes.startsWith('\n'))
            bytes = bytes.sliced(bytes.indexOf('\n') + 1);
        if (bytes == "\r")
            bytes = {};
        if (bytes.isEmpty())
            return std::nullopt;
    }
    if (!takeLine(bytes, m_limits.largestHead))
        return headTooLarge();
    // The head ends with its first empty line.
    if (m_text.endsWith("\n\n") || m_text.endsWith("\n\r\n"))
        return endHead();
    return std::nullopt;
}

std::optional<HttpResponse> RequestFraming::endHead()
{
    const auto head = std::exchange(m_text, {});
    std::optional<qint64> length;
    bool isChunked = false, asksUpgrade = false, connectionUpgrades = false, asksClose = false, asksKeepAlive = false;
    bool expectsContinue = false, isEveryHostValid = true;
    int hosts = 0;
    const auto lines = head.split('\n');
    const auto requestLine = withoutLineEnd(lines[0]).toByteArray().split(' ');
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || !requestLine[2].startsWith("HTTP/1."))
        return brokenHead();
    // It knows no interim reply and no upgrade, and may leave its Host out.
    const bool isOlderVersion = requestLine[2] == "HTTP/1.0";
    const auto& target = requestLine[1];
    auto& request = m_reading.request;
    request.method = requestLine[0];
    request.url = QUrl::fromEncoded(target.startsWith('/') ? "http://127.0.0.1" + target : target);
    if (!request.url.isValid() || request.url.scheme() != "http")
        return brokenHead();
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const auto line = withoutLineEnd(lines[index]);
        if (line.isEmpty())
            continue;
        const auto colon = line.indexOf(':');
        // A line without a name, or one that continues the last, is read differently by different parsers.
        if (colon <= 0 || line.first(colon).contains(' ') || line.first(colon).contains('\t'))
            return brokenHead();
        const auto name = line.first(colon);
        const auto value = line.sliced(colon + 1).trimmed();
        if (name.compare("content-length", Qt::CaseInsensitive) == 0) {
            const auto given = decimal(value);
            if (!given || (length && *length != *given))
                return brokenHead();
            length = given;
        } else if (name.compare("transfer-encoding", Qt::CaseInsensitive) == 0) {
            if (value.compare("chunked", Qt::CaseInsensitive) != 0 || isChunked)
                return refusalWith(501, Refusal::unimplemented, "http: unsupported transfer coding");
            isChunked = true;
        } else if (name.compare("upgrade", Qt::CaseInsensitive) == 0) {
            // Only a socket is upgraded to; a connection that asks for another protocol goes on with requests.
            asksUpgrade = asksUpgrade || listHas(value, "websocket");
        } else if (name.compare("connection", Qt::CaseInsensitive) == 0) {
            connectionUpgrades = connectionUpgrades || listHas(value, "upgrade");
            asksClose = asksClose || listHas(value, "close");
            asksKeepAlive = asksKeepAlive || listHas(value, "keep-alive");
        } else if (name.compare("host", Qt::CaseInsensitive) == 0) {
            ++hosts;
            isEveryHostValid = isEveryHostValid && isHost(value);
        } else if (name.compare("expect", Qt::CaseInsensitive) == 0) {
            expectsContinue = expectsContinue || listHas(value, "100-continue");
        } else if (name.compare("authorization", Qt::CaseInsensitive) == 0) {
            request.headers["Authorization"] = value.toByteArray();
        } else {
            keepForHandshake(request.headers, name, value);
        }
    }
    m_reading.closesAfter = asksClose || (isOlderVersion && !asksKeepAlive);
    // A body framed both ways is read one way by one parser and the other by the next.
    if (isChunked && length)
        return brokenHead();
    // Each request names the one host it is for, or parsers and caches between would each take another.
    if (hosts > 1)
        return brokenHost("http: too many Host headers");
    if (hosts == 0 && !isOlderVersion)
        return brokenHost("http: missing required Host header");
    if (!isEveryHostValid)
        return brokenHost("http: malformed Host header");
    // A connection is handed over only when both headers ask for it, and without a body: with either missing, or a
    // body, what follows is still requests.
    if (asksUpgrade && connectionUpgrades && !isOlderVersion && !isChunked && length.value_or(0) == 0) {
        m_part = Part::upgraded;
        m_reading.isUpgrade = true;
        m_request = std::exchange(m_reading, {});
        return std::nullopt;
    }
    if (isChunked) {
        m_bodySize = 0;
        m_part = Part::chunkSize;
    } else if (length.value_or(0) > m_limits.largestBody) {
        return bodyTooLarge();
    } else {
        m_left = length.value_or(0);
        m_reading.request.body.reserve(m_left);
        if (m_left == 0) {
            endRequest();
            return std::nullopt;
        }
        m_part = Part::body;
    }
    m_expectsContinue = expectsContinue && !isOlderVersion;
    return std::nullopt;
}

std::optional<HttpResponse> RequestFraming::readChunkSize()
{
    // A line that has not ended yet is refused once what has come can begin no size.
    if (!m_text.endsWith('\n'))
        return mayBeginChunkSize(m_text) ? std::nullopt : std::optional(brokenChunks());
    const auto size = hexadecimal(withoutLineEnd(std::exchange(m_text, {})));
    if (!size)
        return brokenChunks();
    m_bodySize += *size;
    if (m_bodySize > m_limits.largestBody)
        return bodyTooLarge();
    m_left = *size;
    m_part = m_left > 0 ? Part::chunk : Part::trailer;
    return std::nullopt;
}

void RequestFraming::takeBody(QByteArrayView& bytes)
{
    const auto taken = std::min<qint64>(m_left, bytes.size());
    m_reading.request.body.append(bytes.first(taken));
    bytes = bytes.sliced(taken);
    m_left -= taken;
}

} // namespace devserver
