// What the local server's account routes read before and after a sign-in: addresses, passwords, ids and the fields
// of an account, at any length that a request may carry.
//
// The input's first line is "METHOD /path?query", the second an authorisation of "key", "token" or nothing, the third
// a count N, and the body follows. Each "~" in the body stands for N copies of the character after it, so that a short
// input reaches the longest texts that the body limit lets through.
#include "core/net/http.h"
#include "devserver/server.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    devserver::Server server({.clientKey = BackendConfig::current().nakamaServerKey});
    const auto token = "Bearer " + signInAsGuest(server);
    auto input = bytesOf(data, size);
    const auto first = takeLine(input);
    const auto authorisation = takeLine(input);
    const auto run = std::clamp<qsizetype>(takeLine(input).toLongLong(), 0, longestRun);

    const auto space = first.indexOf(' ');
    HttpRequest request{.method = first.left(space),
                        .url = QUrl("http://localhost" + first.mid(space + 1)),
                        .body = stretched(input, run)};
    if (authorisation == "key")
        request.headers["authorization"] = clientKey();
    else if (authorisation == "token")
        request.headers["authorization"] = token;
    (void)server.handle(request);
    settle();
    return 0;
}
