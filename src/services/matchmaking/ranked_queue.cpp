/*
 * Runs the queue polls one round at a time. The period timer and pollNow() both lead to
 * runRound(), which awaits the poll function given by the owner; that function calls ask(). A
 * failed call may start a back-off, which holds up new rounds until it expires or forgetFailure()
 * ends it.
 */
#include "services/matchmaking/ranked_queue.h"

#include "services/backend/backend_connectivity_service.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/matchmaking/matchmaking_repository.h"

namespace {

constexpr auto backOffAfterFailure = 12s;

// A request for a seat that overtook the leave would cost the player the entry fee.
Task<> leaveAfter(std::optional<Task<RpcResult>> lastCall, GameplayLevel level)
{
    if (lastCall)
        co_await *lastCall;
    co_await MatchmakingRepository::queueLeave(level);
}

} // namespace

RankedQueue::RankedQueue(GameplayLevel level, std::function<Task<>()> poll)
    : m_level(std::move(level))
    , m_poll(std::move(poll))
{
}

void RankedQueue::start(Milliseconds period)
{
    m_period.startRepeating(period, [this] { pollNow(); });
    // When start() is called from inside a round, pollNow() below has no effect; this flag makes
    // runRound() go round once more instead.
    m_pollAgain = isPolling();
    pollNow();
}

void RankedQueue::stop()
{
    m_period.stop();
    m_pollAgain = false;
}

void RankedQueue::pollNow()
{
    if (m_period.isActive() && !isBackingOff())
        m_round.run([this] { return runRound(); });
}

Task<> RankedQueue::runRound()
{
    do
        co_await m_poll();
    while (std::exchange(m_pollAgain, false) && !isBackingOff());
}

Task<RpcResult> RankedQueue::ask()
{
    // Kept as a member so that leave() can wait for a join still on its way.
    m_lastCall = MatchmakingRepository::queueJoin(m_excluded, m_level);
    const auto reply = co_await *m_lastCall;
    m_lastCallFailed = !reply;
    if (!reply && NakamaWebsocketService::isConnected() && !BackendConnectivityService::radioOff().value())
        m_backOff.start(backOffAfterFailure, [] {});
    co_return reply;
}

void RankedQueue::forgetFailure()
{
    m_lastCallFailed = false;
    m_backOff.stop();
}

void RankedQueue::exclude(const QString& matchId)
{
    if (!excludes(matchId))
        m_excluded << matchId;
}

Task<> RankedQueue::leave()
{
    stop();
    endOwnedWork();
    return leaveAfter(m_lastCall, m_level);
}
