/*
 * Runs the faults of one match against the test server, with its choices drawn from the shared
 * Dice. The constructor settles how bad this match gets and installs callbacks for latency, failed
 * requests and lost messages. Two coroutines add the rest: one strikes again and again after
 * random pauses, the other drops the whole table once if there are companions. Faults other than
 * latency pass through note() into the Story.
 */
#include "simulation/fault_injector.h"

#include "core/async/waiting.h"

FaultInjector::FaultInjector(TestServer& server, Dice& dice, Story& story, int companions)
    : m_server(server)
    , m_dice(dice)
    , m_story(story)
{
    const auto slowest = dice.oneOf(std::array{20ms, 80ms, 250ms, 700ms});
    // About one delay in a hundred may reach 3 s; the others stay within the limit drawn for this
    // match.
    server.setLatency([this, slowest] { return m_dice.between(1ms, m_dice.chance(0.01) ? 3s : slowest); });
    makeRequestsUnreliable();
    strikeNowAndThen(dice.oneOf(std::array{25s, 90s, 300s}));
    if (companions > 0)
        dropWholeTableWithin(dice.oneOf(std::array{10s, 60s, 180s}));
}

// The callbacks capture this, so they must be replaced before the injector goes.
FaultInjector::~FaultInjector()
{
    m_server.setLatency(10ms);
    m_server.setFates({});
    m_server.dropMessages({});
    m_server.setReachable(true);
}

Milliseconds FaultInjector::reachableFor() const
{
    return m_reachableSince ? Clock::elapsed() - *m_reachableSince : 0ms;
}

void FaultInjector::makeRequestsUnreliable()
{
    const double share = m_dice.oneOf(std::array{0.0, 0.02, 0.1});
    m_server.setFates([this, share](const QString& name) {
        if (!m_dice.chance(share))
            return Fate::answered;
        note("failed request " + name);
        return m_dice.oneOf(std::array{Fate::lost, Fate::replyLost, Fate::unreachable, Fate::refused});
    });
    m_server.dropMessages([this, share](const QByteArray&) {
        // With a share of 0.1, one request in ten fails but one message in a hundred is lost.
        const bool isLost = m_dice.chance(share / 10);
        if (isLost)
            note("lost message");
        return isLost;
    });
}

Task<> FaultInjector::strikeNowAndThen(Milliseconds longestPause)
{
    while (true) {
        co_await sleepFor(m_dice.between(0ms, longestPause));
        // Waits for the strike to end, so two outages never overlap.
        co_await strike();
    }
}

Task<> FaultInjector::strike()
{
    // Each chance is drawn only if those before it failed: about 0.2 %, 0.2 % and 39.8 %, which
    // leaves 59.8 % for outages.
    if (m_dice.chance(0.002)) {
        note("the server forgets the match");
        m_server.forgetMatches();
    } else if (m_dice.chance(0.002)) {
        note("the server restarts");
        m_server.restart();
    } else if (m_dice.chance(0.4)) {
        note("dropped socket");
        m_server.cutSockets();
    } else {
        const auto longest = m_dice.chance(0.02) ? 10min : m_dice.oneOf(std::array{2s, 6s, 15s, 60s});
        co_await outage(m_dice.between(50ms, longest));
    }
}

Task<> FaultInjector::dropWholeTableWithin(Milliseconds longest)
{
    co_await sleepFor(m_dice.between(0ms, longest));
    note("the whole table drops");
    ++m_story.tableDrops;
    // The player's socket and each companion's, in one go, as when a crowd stops together.
    m_server.cutSockets();
}

Task<> FaultInjector::outage(Milliseconds length)
{
    note(QString("outage of %1 ms").arg(length.count()));
    // Cleared first, so that reachableFor() reads 0 throughout the outage and counts afresh from
    // its end.
    m_reachableSince.reset();
    m_server.setReachable(false);
    co_await sleepFor(length);
    m_server.setReachable(true);
    m_reachableSince = Clock::elapsed();
}

void FaultInjector::note(const QString& fault)
{
    ++m_story.faults;
    m_story.tell("fault: " + fault);
}
