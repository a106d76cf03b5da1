/*
 * Runs the dialog that repeats a caller's reconnection attempt once a second until play is
 * recovered or the window of time runs out. Both the timer and the first showing lead to tick(),
 * which looks for an outcome and then starts an attempt if none is under way. The attempt looks
 * for an outcome again when it ends.
 */
#include "features/table/dialogs/hokm_server_connection_lost_view_model.h"

#include "core/logging/app_logger.h"
#include "core/platform/app_lifecycle.h"
#include "services/navigation/navigator.h"

namespace {

constexpr Milliseconds retryWindow = 10s;
constexpr Milliseconds tickInterval = 1s;

} // namespace

Task<HokmConnectionLostOutcome> HokmServerConnectionLostViewModel::show(ConnectionRecovery recovery)
{
    const auto outcome = co_await Navigator::show<HokmServerConnectionLostViewModel>(std::move(recovery));
    co_return outcome.value_or(Result::leftTable);
}

HokmServerConnectionLostViewModel::HokmServerConnectionLostViewModel(ConnectionRecovery recovery)
    : ScreenViewModel({.view = "Table/HokmServerConnectionLostDialog",
                       .kind = ScreenOptions::Kind::dialog,
                       .veil = 0.82,
                       .dismissible = false})
    , m_recovery(std::move(recovery))
{
    m_ticker.startRepeating(tickInterval, [this] { tick(); });
    watch(appLifecycle(), [this](AppLifecycleState state) {
        if (state != AppLifecycleState::resumed)
            return;
        // The window restarts before the tick. Otherwise the time spent away would count, and the
        // tick could give up at once.
        m_windowStart = Clock::elapsed();
        tick();
    });
}

void HokmServerConnectionLostViewModel::tick()
{
    finishIfDecided();
    if (!isClosed() && !m_retrying)
        retry();
}

Task<> HokmServerConnectionLostViewModel::retry()
{
    m_retrying = true;
    try {
        co_await m_recovery.onRetry();
    } catch (const std::exception& error) {
        // A failed attempt is one of those that the dialog is there to repeat: the next tick tries again.
        AppLogger::warn("reconnection attempt failed", {.component = "ConnectionLostDialog"}, error.what());
    }
    m_retrying = false;
    finishIfDecided();
}

void HokmServerConnectionLostViewModel::finishIfDecided()
{
    if (isClosed())
        return;
    // A minimised client waits for the player to come back, which opens a new window of time.
    const bool mayGiveUp = !m_retrying && appLifecycle().value() != AppLifecycleState::paused;
    // Recovery is tested before time, so a success after ten seconds still counts. A running
    // attempt holds off giving up: one that starts at 9 s and fails at 13 s closes the dialog at
    // 13 s.
    if (m_recovery.isRecovered())
        finish(Result::recovered);
    else if (mayGiveUp && Clock::elapsed() - m_windowStart >= retryWindow)
        finish(Result::leftTable);
}
