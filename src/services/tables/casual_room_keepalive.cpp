#include "services/tables/casual_room_keepalive.h"

#include "core/logging/app_logger.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/match/match_opcode.h"

#include <QScopeGuard>

using enum MatchJoinOutcome;

namespace {

// The socket service makes at most two tries.
constexpr RejoinOptions outageRejoin{.attempts = 3, .attemptTimeout = 3s};

} // namespace

CasualRoomKeepalive::CasualRoomKeepalive(QString matchId, std::function<void()> onUnavailable)
    : m_matchId(std::move(matchId))
    , m_onUnavailable(std::move(onUnavailable))
{
}

void CasualRoomKeepalive::attach()
{
    if (m_attached || m_disposed)
        return;
    m_attached = true;
    watch(NakamaWebsocketService::connectionState(), [this] { onSocketChanged(); });
    onSocketChanged();
}

void CasualRoomKeepalive::onSocketChanged()
{
    if (m_disposed)
        return;
    // The socket service says connected as soon as it tries a socket, which an outage cuts again at once: the banner
    // is kept for a rejoin that succeeds to lower.
    if (NakamaWebsocketService::connectionState().value() == NakamaConnectionState::connected)
        m_retry.stop();
    else
        armBanner();
    ensureJoined();
}

void CasualRoomKeepalive::armBanner()
{
    if (m_reconnecting.value() || m_banner.isActive())
        return;
    m_banner.start(bannerDelay, [this] {
        if (!m_disposed && !NakamaWebsocketService::isConnected())
            m_reconnecting.set(true);
    });
}

void CasualRoomKeepalive::clearBanner()
{
    m_banner.stop();
    m_reconnecting.set(false);
}

void CasualRoomKeepalive::scheduleRetry()
{
    if (m_disposed || m_retry.isActive())
        return;
    m_retry.start(retryDelay, [this] { ensureJoined(); });
}

void CasualRoomKeepalive::requestSync() const
{
    NakamaWebsocketService::sendMatchData(m_matchId, MatchOpcode::requestView, "{}");
}

Task<> CasualRoomKeepalive::ensureJoined()
{
    if (m_disposed || m_joining || m_matchId.isEmpty())
        co_return;
    co_await rejoin();
}

Task<> CasualRoomKeepalive::rejoin()
{
    m_joining = true;
    AppLogger::info("casual room rejoin", {.matchId = m_matchId, .component = "CasualRoom"});

    MatchJoinOutcome outcome = failed;
    {
        // An error passes on to the caller, but must not leave the keepalive joining for ever. A keepalive that has
        // gone unwinds this with its own cancellation, and is then not to be touched.
        const auto doneJoining = qScopeGuard([this, alive = lifetime()] {
            if (!alive.expired())
                m_joining = false;
        });
        if (!NakamaWebsocketService::isConnected()) {
            outcome = co_await NakamaWebsocketService::rejoinMatch(m_matchId, outageRejoin);
        } else {
            outcome = co_await NakamaWebsocketService::joinMatch(m_matchId);
            // A direct join that fails on a live socket most often finds the match joined already.
            if (outcome == failed)
                outcome = joined;
        }
    }
    if (m_disposed)
        co_return;
    if (outcome == joined) {
        clearBanner();
        requestSync();
    } else if (outcome == matchUnavailable) {
        clearBanner();
        m_onUnavailable();
    } else {
        scheduleRetry();
    }
}

void CasualRoomKeepalive::dispose()
{
    if (std::exchange(m_disposed, true))
        return;
    m_banner.stop();
    m_retry.stop();
    m_attached = false;
    endOwnedWork();
}
