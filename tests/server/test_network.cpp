/*
 * Carries the client's HTTP requests and sockets to the server in the same process, and delays,
 * loses or fails them as the test has planned. A request goes through send(), which records it,
 * settles its fate and waits out the latency on the virtual clock. A socket is a Link with one
 * lane each way, owned by both the network and the client's Connection, so that a closing can
 * still travel once the Connection is gone. Links call the server through a bare pointer, so they
 * must be cut when it stops.
 */
#include "server/test_network.h"

#include "core/async/waiting.h"
#include "devserver/server.h"
#include "devserver/wire/realtime.h"

// One socket. Whatever is still on its way when it is cut never arrives.
class TestNetwork::Link : public std::enable_shared_from_this<Link> {
public:
    Link(TestNetwork& network, WebSocketHandlers handlers)
        : m_network(network)
        , m_handlers(std::move(handlers))
    {
    }

    bool isOpen() const { return m_id.has_value(); }
    bool isCut() const { return m_cut; }

    void connect(const QUrl& url)
    {
        travel(m_upstream, [this, upgrade = HttpRequest{.url = url}] {
            if (!m_network.isUp() || realtime().objectionToUpgrade(upgrade))
                return cut();
            // The server's closing takes the same lane as its messages, so those it sent before
            // arrive first.
            m_id = realtime().open(upgrade,
                                   {.send = [this](const QByteArray& message) { deliver(message); },
                                    .close = [this](auto) { travel(m_downstream, [this] { cut(); }); }});
            travel(m_downstream, [this] { tell(&WebSocketHandlers::opened); });
        });
    }

    void send(const QByteArray& message)
    {
        // Loss is decided on sending. On arrival m_id is set, because the upgrade went ahead in
        // this lane and a refused one cuts the link.
        if (!isLost(message))
            travel(m_upstream, [this, message] { realtime().receive(m_id.value(), message); });
    }

    void close()
    {
        // The owner is going away and must not be called again. What it sent earlier still arrives
        // before the cut.
        m_handlers = {};
        travel(m_upstream, [this] { cut(); });
    }

    void cut()
    {
        if (std::exchange(m_cut, true))
            return;
        // TestServer::stop() clears the server pointer before it cuts, so there may be no server
        // to tell.
        if (const auto id = std::exchange(m_id, std::nullopt); id && m_network.server)
            realtime().closed(*id);
        // Posted, because a handler that opens a new socket at once would change m_links while
        // cutSockets() walks through it.
        Clock::post([self = shared_from_this()] { self->tell(&WebSocketHandlers::closed); });
    }

private:
    devserver::Realtime& realtime() { return m_network.server->realtime(); }
    bool isLost(const QByteArray& message) const
    {
        return m_cut || (m_network.isMessageLost && m_network.isMessageLost(message));
    }

    void deliver(const QByteArray& message)
    {
        if (!isLost(message))
            travel(m_downstream, [this, message] { tell(&WebSocketHandlers::received, message); });
    }

    // A copy is called, because the handler may destroy the connection.
    void tell(auto WebSocketHandlers::* which, const auto&... arguments)
    {
        if (const auto handler = m_handlers.*which)
            handler(arguments...);
    }

    struct Lane {
        Milliseconds lastArrival{};
        std::deque<Subscription> underWay;
    };

    void travel(Lane& lane, std::function<void()> arrive)
    {
        if (m_cut)
            return;
        // Never earlier than the message before it: one sent at 0 ms with 50 ms latency holds back
        // one sent at 10 ms with 10 ms latency, from 20 ms to 50 ms.
        lane.lastArrival = std::max(lane.lastArrival, Clock::elapsed() + m_network.latency());
        lane.underWay.push_back(Clock::schedule(lane.lastArrival - Clock::elapsed(), [this, &lane, arrive] {
            const auto self = shared_from_this();
            lane.underWay.pop_front();
            if (!m_cut)
                arrive();
        }));
    }

    TestNetwork& m_network;
    WebSocketHandlers m_handlers;
    std::optional<devserver::SocketId> m_id;
    bool m_cut = false;
    Lane m_upstream;
    Lane m_downstream;
};

class TestNetwork::Connection final : public WebSocketConnection {
public:
    explicit Connection(std::shared_ptr<Link> link)
        : m_link(std::move(link))
    {
    }

    ~Connection() override { m_link->close(); }
    void send(const QByteArray& message) override { m_link->send(message); }

private:
    std::shared_ptr<Link> m_link;
};

Fate TestNetwork::fateOf(const QString& name)
{
    // Planned fates are used up first, in order, then the test's function decides.
    auto& planned = plannedFates[name];
    if (planned.empty())
        return fates ? fates(name) : Fate::answered;
    const auto fate = planned.front();
    planned.pop_front();
    return fate;
}

Task<HttpResponse> TestNetwork::send(HttpRequest request)
{
    const auto name = request.url.path().remove("/v2/rpc/");
    // An RPC body is a JSON string that itself holds JSON, so it is parsed twice. Unreadable text
    // counts as an empty payload.
    auto payload = Json::parse(request.body).value_or(Json());
    if (const auto wrapped = payload.ifType<QString>())
        payload = Json::parse(wrapped->toUtf8()).value_or(Json());
    calls[name].push_back(payload.raw().toObject());

    const auto fate = fateOf(name);
    co_await sleepFor(latency());
    // Checked after the trip, so an outage that starts meanwhile still hits the request. The
    // reply's way back is not checked.
    if (!isUp() || fate == Fate::unreachable)
        co_return {.failure = HttpResponse::Failure::unreachable};

    HttpResponse response{.status = 503, .body = "Service Unavailable"};
    if (fate == Fate::answered || fate == Fate::replyLost)
        response = overrides.contains(name) ? overrides.at(name)(payload) : server->handle(request);
    if (fate == Fate::lost || fate == Fate::replyLost) {
        // The timeout starts after the trip out: with 10 ms latency the caller waits 10 ms longer
        // than its timeout.
        co_await sleepFor(request.timeout);
        co_return {.failure = HttpResponse::Failure::timedOut};
    }
    co_await sleepFor(latency());
    co_return response;
}

std::unique_ptr<WebSocketConnection> TestNetwork::open(const QUrl& url, WebSocketHandlers handlers)
{
    std::erase_if(m_links, [](const auto& link) { return link->isCut(); });
    const auto link = m_links.emplace_back(std::make_shared<Link>(*this, std::move(handlers)));
    link->connect(url);
    return std::make_unique<Connection>(link);
}

void TestNetwork::cutSockets()
{
    for (const auto& link : m_links)
        link->cut();
}

int TestNetwork::openSockets() const
{
    // A link counts from the server's acceptance until the cut, so not while its upgrade is under
    // way.
    return static_cast<int>(std::ranges::count_if(m_links, &Link::isOpen));
}
