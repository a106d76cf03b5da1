#include "services/match/link/link_watch.h"

#include "core/logging/app_otel.h"
#include "hokm/hokm_game_session.h"
#include "services/backend/backend_connectivity_service.h"
#include "services/backend/nakama_client_service.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/game/active_match_repository.h"
#include "services/game/active_match_session_service.h"

namespace {

using enum MatchConnectionStatus;

constexpr auto lossGrace = 3s;
constexpr auto viewTimeout = 5s;
// Longer than any turn.
constexpr auto longestSilence = 25s;
constexpr int rejoinAttempts = 2;

void traceJoin(const QString& matchId, Milliseconds started)
{
    AppOtel::Attributes attributes{{"match_id", matchId}};
    if (const auto userId = NakamaClientService::userId(); !userId.isEmpty())
        attributes.emplace_back("user_id", userId);
    AppOtel::recordSpan("match/join", started, std::move(attributes));
}

} // namespace

LinkWatch::LinkWatch(MatchTable& table, ViewQueue& queue, MatchEnding& ending, MatchChannel& channel)
    : m_table(table)
    , m_queue(queue)
    , m_ending(ending)
    , m_channel(channel)
{
}

Task<> LinkWatch::start(const HokmGameSession& session)
{
    if (!m_channel.hasMatch() || m_table.isStopped())
        co_return;
    if (session.openCompletedResult)
        co_return m_ending.applyCompletedResult(session.completedPayoutCoins, session.completedWon.value_or(false));

    m_channel.listen();
    watchLink();
    const auto joinStarted = Clock::elapsed();
    const auto outcome = co_await NakamaWebsocketService::joinMatch(m_channel.matchId());
    if (m_table.isStopped())
        co_return;
    if (outcome == MatchJoinOutcome::joined) {
        ActiveMatchSessionService::saveRanked(session);
        traceJoin(m_channel.matchId(), joinStarted);
        if (co_await requestView())
            co_return setStatus(connected);
    }
    if (outcome == MatchJoinOutcome::matchUnavailable)
        co_return (void) co_await resolveUnavailable();

    // A join lost with the link says nothing of the match: only the server's word that it is gone ends it.
    const auto status = co_await ActiveMatchRepository::fetchStatus(m_channel.matchId());
    if (showIfFinished(status) || m_table.isStopped())
        co_return;
    if (status && !status->available)
        co_return m_ending.reportGone();
    signalLoss();
}

Task<bool> LinkWatch::resync()
{
    return m_resync.run([this] { return runResync(); });
}

Task<> LinkWatch::handleAppResumed(bool longAbsence)
{
    if (m_table.isStopped())
        co_return;
    BackendConnectivityService::checkHealth();
    if (isInMatch()) {
        setStatus(connected);
        if (longAbsence)
            m_channel.send(MatchOpcode::requestView);
        co_return;
    }
    if (longAbsence)
        NakamaWebsocketService::disconnect();
    if (!co_await resync())
        signalLoss();
}

void LinkWatch::signalLoss()
{
    if (m_table.isStopped() || std::exchange(m_lossSignalled, true))
        return;
    setStatus(disconnected);
    m_connectionLost.notify();
}

void LinkWatch::watchLink()
{
    watch(NakamaWebsocketService::connectionState(), [this] { onSocketChanged(); });
    watch(BackendConnectivityService::status(), [this] { onBackendChanged(); });
    watch(m_channel.received(), [this](const MatchData&) { onHeard(); });
}

void LinkWatch::onHeard()
{
    m_outOfTouch = false;
    m_silenceTimer.start(longestSilence, [this] { probeAfterSilence(); });
}

// A dead connection and a server that has lost the match both say nothing, while the socket looks open. Closing it
// leads to the usual recovery.
Task<> LinkWatch::probeAfterSilence()
{
    const auto isFollowing = [this] { return !m_table.isStopped() && isInMatch(); };
    if (isFollowing() && !co_await requestView() && isFollowing())
        NakamaWebsocketService::disconnect();
}

void LinkWatch::onSocketChanged()
{
    if (!NakamaWebsocketService::isConnected()) {
        m_outOfTouch = true;
        suspectLoss();
    } else if (m_lossSignalled || m_table.connectionStatus() != connected) {
        resync();
    }
}

void LinkWatch::onBackendChanged()
{
    if (!BackendConnectivityService::isOnline())
        suspectLoss();
    else if (isInMatch())
        m_lossTimer.stop();
}

bool LinkWatch::isInMatch() const
{
    return NakamaWebsocketService::isConnected() && !m_outOfTouch;
}

void LinkWatch::suspectLoss()
{
    m_lossTimer.start(lossGrace, [this] { evaluateLoss(); });
}

Task<> LinkWatch::evaluateLoss()
{
    const bool online = BackendConnectivityService::isOnline();
    const bool falseAlarm = online && isInMatch() && m_table.connectionStatus() == connected;
    if (m_table.isStopped() || m_lossSignalled || falseAlarm)
        co_return;
    setStatus(reconnecting);
    if (!online || !co_await resync())
        signalLoss();
}

Task<bool> LinkWatch::runResync()
{
    if (m_table.hasEnded() || m_ending.isGone())
        co_return true;
    if (m_table.isStopped() || !m_channel.hasMatch())
        co_return false;
    if (!BackendConnectivityService::isOnline() && !co_await BackendConnectivityService::checkHealth())
        co_return false;

    setStatus(reconnecting);
    const auto status = co_await ActiveMatchRepository::fetchStatus(m_channel.matchId());
    if (showIfFinished(status))
        co_return true;
    if (status && !status->available)
        m_ending.reportGone();
    if (m_table.isStopped())
        co_return m_table.hasEnded();
    co_return co_await rejoin();
}

Task<bool> LinkWatch::rejoin()
{
    const auto outcome =
        co_await NakamaWebsocketService::rejoinMatch(m_channel.matchId(), {.attempts = rejoinAttempts});
    if (outcome == MatchJoinOutcome::matchUnavailable)
        co_return co_await resolveUnavailable();

    bool isLive = false;
    if (outcome == MatchJoinOutcome::joined) {
        m_queue.startAfresh();
        isLive = co_await requestView();
    }
    if (isLive)
        m_lossSignalled = false;
    setStatus(isLive ? connected : disconnected);
    co_return isLive || m_table.hasEnded();
}

Task<bool> LinkWatch::requestView()
{
    const Completer<> arrived;
    const auto listening = m_queue.accepted().subscribe([arrived] { arrived.complete(); });
    m_channel.send(MatchOpcode::requestView);
    co_return co_await withTimeout(arrived.task(), viewTimeout);
}

bool LinkWatch::showIfFinished(const std::optional<ActiveMatchStatus>& status)
{
    if (status && status->finished && !m_table.isStopped())
        m_ending.applyCompletedResult(status->coinDelta, status->won.value_or(false));
    return m_table.hasEnded();
}

// A match that cannot be joined may simply have finished. True when it has.
Task<bool> LinkWatch::resolveUnavailable()
{
    if (showIfFinished(co_await ActiveMatchRepository::fetchStatus(m_channel.matchId())))
        co_return true;
    m_ending.reportGone();
    co_return false;
}

void LinkWatch::setStatus(MatchConnectionStatus status)
{
    if (!m_table.isStopped())
        m_table.setConnectionStatus(status);
}
