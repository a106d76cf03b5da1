// What the local server's account routes read before and after a sign-in: addresses, passwords, ids and the fields
// of an account, at any length that a request may carry.
//
// The input's first line is "METHOD /path?query", the second an authorisation of "key", "token" or nothing, followed by
// "chunked" when the body is already in chunks, the third a count N, and the body follows. Each "~" in the first line
// or the body stands for N copies of the character after it, so that a short input reaches the longest texts that the
// limits let through. The request is read as the server's front reads it off the connection, and reaches the routes
// only when its framing is taken.
#include "core/net/http.h"
#include "devserver/server.h"
#include "devserver/wire/request_framing.h"
#include "fuzz/devserver_requests.h"
#include "fuzz/fuzz_environment.h"
#include "services/backend/backend_config.h"

namespace {

// Somewhat more than a body may hold, so that the limit itself is crossed too.
constexpr qsizetype longestRun = 300'000;

QByteArray stretched(const QByteArray& body, qsizetype run)
{
    QByteArray result;
    for (qsizetype at = 0; at < body.size(); ++at) {
        if (body[at] == '~' && at + 1 < body.size() && result.size() <= 2 * longestRun)
            result.append(run, body[++at]);
        else
            result.append(body[at]);
    }
    return result;
}

// The body that the front hands on, or nothing when it refuses the request.
std::optional<QByteArray> framed(const QByteArray& head, const QByteArray& body, bool isChunked)
{
    devserver::RequestFraming framing;
    const auto header =
        isChunked ? QByteArray("Transfer-Encoding: chunked") : "Content-Length: " + QByteArray::number(body.size());
    framing.take(head + header + "\r\n\r\n" + body);
    const auto request = framing.takeRequest();
    if (framing.refusal() || !request)
        return std::nullopt;
    return request->request.body;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    devserver::Server server({.clientKey = BackendConfig::current().nakamaServerKey});
    const auto token = "Bearer " + signInAsGuest(server);
    auto input = bytesOf(data, size);
    auto first = takeLine(input);
    const auto credentials = takeLine(input).split(' ');
    const auto& authorisation = credentials[0];
    const bool isChunked = credentials.size() > 1 && credentials[1] == "chunked";
    const auto run = std::clamp<qsizetype>(takeLine(input).toLongLong(), 0, longestRun);
    first = stretched(first, run);

    const auto space = first.indexOf(' ');
    HttpRequest request{.method = first.left(space), .url = QUrl("http://localhost" + first.mid(space + 1))};
    const auto body = framed(first + " HTTP/1.1\r\nHost: localhost\r\n", stretched(input, run), isChunked);
    if (!body)
        return 0;
    request.body = *body;
    if (authorisation == "key")
        request.headers["authorization"] = clientKey();
    else if (authorisation == "token")
        request.headers["authorization"] = token;
    (void)server.handle(request);
    settle();
    return 0;
}
