/*
 * Answers a lost link with one of two recoveries, chosen by the policy given at construction: a
 * silent loop or a dialog. Either one finishes by acknowledging the recovery to the link or by
 * going to leaveUnavailableMatch(), which can act just once. A match that has ended counts as
 * settled throughout, so the player is not thrown off its result.
 */
#include "features/table/play/hokm_play_connection_handler.h"

#include "features/table/dialogs/hokm_server_connection_lost_view_model.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/game/active_match_resume_prompt.h"
#include "services/match/authoritative_hokm_controller.h"
#include "services/match/link/link_watch.h"
#include "services/match/link/match_ending.h"
#include "services/toast/app_top_toast.h"

namespace {

constexpr auto pauseBetweenAttempts = 2s;

// A free function, so that the coroutine keeps its own copy of the pointer and needs nothing from
// the handler while it waits. The answer of resync() is dropped, because the dialog learns of
// success through isRecovered.
Task<> attemptResync(AuthoritativeHokmController* match)
{
    co_await match->link().resync();
}

} // namespace

HokmPlayConnectionHandler::HokmPlayConnectionHandler(AuthoritativeHokmController& match, LinkLossPolicy policy,
                                                     Clock::Callback leaveTable)
    : m_match(match)
    , m_leaveTable(std::move(leaveTable))
{
    watch(match.link().connectionLost(), [this, policy] {
        m_recovery.run(
            [&] { return policy == LinkLossPolicy::retrySilently ? silentReconnect() : showConnectionLostDialog(); });
    });
}

void HokmPlayConnectionHandler::leaveUnavailableMatch()
{
    if (hasEnded() || !m_leaveTable)
        return;
    AppTopToast::show(matchNoLongerAvailableText(), {.icon = ToastIcon::notFound, .allowDuringPlay = true});
    // The member is emptied before the call, so a second call, even one made from inside the
    // callback, stops at the check above.
    std::exchange(m_leaveTable, {})();
}

Task<> HokmPlayConnectionHandler::silentReconnect()
{
    // The tests run from left to right, so a resync is tried only while the match is unfinished,
    // still there and not live. A failed try waits two seconds and then tests everything again;
    // there is no limit on tries.
    while (!hasEnded() && !m_match.ending().isGone() && !isLive() && !co_await m_match.link().resync())
        co_await sleepFor(pauseBetweenAttempts);
    if (m_match.ending().isGone())
        leaveUnavailableMatch();
    else
        m_match.link().acknowledgeRecovery();
}

Task<> HokmPlayConnectionHandler::showConnectionLostDialog()
{
    if (hasEnded())
        co_return;
    // The dialog may outlive this handler by a moment.
    const auto outcome = co_await HokmServerConnectionLostViewModel::show({
        .onRetry = [this, alive = lifetime()] { return alive.expired() ? nextTurn() : attemptResync(&m_match); },
        .isRecovered =
            [this, alive = lifetime()] {
                return alive.expired() || hasEnded() || m_match.ending().isGone() || isLive();
            },
    });
    // A match that is gone also makes isRecovered true, so the outcome alone does not prove a
    // recovery and isGone() has to be asked again.
    if (hasEnded() || (outcome == HokmConnectionLostOutcome::recovered && !m_match.ending().isGone()))
        co_return m_match.link().acknowledgeRecovery();
    m_match.ending().giveUp();
    leaveUnavailableMatch();
}

bool HokmPlayConnectionHandler::hasEnded() const
{
    return m_match.state().phase == HokmPhase::gameEnd;
}

bool HokmPlayConnectionHandler::isLive() const
{
    // An open socket is not enough: the match itself must also report that it is connected.
    return NakamaWebsocketService::isConnected() && m_match.connectionStatus() == MatchConnectionStatus::connected;
}
