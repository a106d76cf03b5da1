// What the local server reads from its clients: an HTTP request, or the frames of a socket, from a signed-in guest.
//
// The input's first line says what it is: "METHOD /path?query" and then an authorisation of "key", "token" or
// nothing on the second line and the body after it; or "socket" and then one frame a line.
#include "core/net/http.h"
#include "devserver/server.h"
#include "devserver/wire/realtime.h"
#include "fuzz/devserver_requests.h"
#include "fuzz/fuzz_environment.h"
#include "services/backend/backend_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    devserver::Server server({.clientKey = BackendConfig::current().nakamaServerKey});
    const auto token = "Bearer " + signInAsGuest(server);
    auto input = bytesOf(data, size);
    const auto first = takeLine(input);

    if (first == "socket") {
        const HttpRequest upgrade{.url = QUrl("http://localhost/ws?token=" + token.mid(7))};
        if (server.realtime().objectionToUpgrade(upgrade))
            return 0;
        const auto socket = server.realtime().open(upgrade, {.send = [](const QByteArray&) {}, .close = [](auto) {}});
        while (!input.isEmpty())
            server.realtime().receive(socket, takeLine(input));
        settle();
        server.realtime().closed(socket);
    } else {
        const auto space = first.indexOf(' ');
        const auto authorisation = takeLine(input);
        HttpRequest request{.method = first.left(space), .url = QUrl("http://localhost" + first.mid(space + 1))};
        if (authorisation == "key")
            request.headers["authorization"] = clientKey();
        else if (authorisation == "token")
            request.headers["authorization"] = token;
        request.body = input;
        (void)server.handle(request);
        settle();
    }
    return 0;
}
