// The realtime socket's envelopes, one frame a line, with a join and a leave waiting for their replies.
#include "core/net/web_socket.h"
#include "fuzz/fuzz_environment.h"
#include "services/backend/nakama_socket.h"
#include "support/test_environment.h"

namespace {

// Takes the network's place: open() keeps the socket's handlers, through which the target plays
// the server, and whatever the client sends is discarded.
struct FrameFeed final : WebSocketTransport {
    struct Connection final : WebSocketConnection {
        void send(const QByteArray&) override {}
    };

    WebSocketHandlers client;

    std::unique_ptr<WebSocketConnection> open(const QUrl&, WebSocketHandlers handlers) override
    {
        client = std::move(handlers);
        return std::make_unique<Connection>();
    }
};

const auto feed = [] {
    auto transport = std::make_shared<FrameFeed>();
    WebSocket::setTransport(transport);
    return transport;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so the transport is installed once and shared by all inputs, while the NakamaSocket
    // is new for each.
    static const auto wire = feed();
    NakamaSocket socket("token",
                        {
                            .matchData = [](const MatchData& message) { (void)message.body()["phase"].text(); },
                            .notification = [](const ServerNotification&) {},
                            .closed = [] {},
                        });
    const auto join = socket.joinMatch("match.1", 5s);
    const auto leave = socket.leaveMatch("match.1", 5s);
    // The handlers are empty until open() has been called, so this has to come after the socket is
    // in use.
    wire->client.opened();
    for (const auto& frame : bytesOf(data, size).split('\n'))
        wire->client.received(frame);
    // Moves the clock on by a minute, past the 5s limits of a join or leave that no frame
    // answered.
    settle();
    return 0;
}
