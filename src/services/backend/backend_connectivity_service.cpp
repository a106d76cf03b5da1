/*
 * Keeps one status for the whole process, fed by two sources: the platform's network listener and
 * a health check that monitorOnce() repeats. Either gets a second chance, a lost network through a
 * timer and a failed check through lastCheckFailed, before markUnreachable() reports an outage.
 * Successful checks go through markOnline(), which clears both doubts and raises linkEpoch when
 * the status was not online before. startMonitoring() sets both sources going and stopMonitoring()
 * ends them.
 */
#include "services/backend/backend_connectivity_service.h"

#include "core/async/timer.h"
#include "core/logging/app_logger.h"
#include "core/platform/connectivity.h"
#include "core/process_wide.h"
#include "services/app_version/app_version_service.h"
#include "services/backend/backend_config.h"
#include "services/backend/nakama_client_service.h"
#include "services/backend/rpc.h"
#include "services/maintenance/maintenance_service.h"

#include <QHostAddress>

namespace BackendConnectivityService {
namespace {

constexpr Milliseconds checkPeriod = 8s;
// While the checks fail, each waits twice as long as the one before, up to this.
constexpr Milliseconds longestCheckPeriod = 1min;
constexpr auto plainCheckTimeout = 4s;
// A network that returns within this time is not reported as off.
constexpr auto radioOffConfirmation = 2s;

struct State {
    Observable<BackendConnectionStatus> status{BackendConnectionStatus::checking};
    Observable<bool> radioOff;
    Observable<int> linkEpoch;
    Timer monitor;
    bool monitoring = false;
    Milliseconds monitorDelay = checkPeriod;
    Timer radioOffTimer;
    bool watchingNetwork = false;
    // One failed check is forgiven.
    bool lastCheckFailed = false;
};

State& state()
{
    return processWide<State>();
}

bool hasNoNetwork()
{
    const auto& host = BackendConfig::current().nakamaHost;
    // A server on this machine needs no network. QHostAddress parses numeric addresses and looks
    // up no names, so localhost is compared by itself.
    if (host == "localhost" || QHostAddress(host).isLoopback())
        return false;
    const auto* connectivity = Platform::find<Connectivity>();
    return connectivity && connectivity->isOffline();
}

void confirmRadioStillOff()
{
    if (!hasNoNetwork()) {
        checkHealth();
        return;
    }
    state().radioOff.set(true);
    // Uses up the forgiven failure, so a check that fails after the network returns counts at
    // once.
    state().lastCheckFailed = true;
    markUnreachable();
}

void armRadioOff()
{
    // Not restarted while it runs, or repeated checks would keep putting the confirmation off.
    if (!state().radioOffTimer.isActive())
        state().radioOffTimer.start(radioOffConfirmation, confirmRadioStillOff);
}

void clearRadioOff()
{
    state().radioOffTimer.stop();
    state().radioOff.set(false);
}

void raiseLinkEpoch()
{
    state().linkEpoch.set(state().linkEpoch.value() + 1);
}

void onNetworkChanged()
{
    if (!state().watchingNetwork)
        return;
    if (hasNoNetwork()) {
        armRadioOff();
        return;
    }
    // Read first, because clearRadioOff() resets the flag it depends on.
    const bool linkCameUp = state().radioOff.value() || !isOnline();
    clearRadioOff();
    if (linkCameUp)
        raiseLinkEpoch();
    if (!isOnline())
        checkHealth();
}

// The server's notices, when it is well.
Task<std::optional<Json>> ping()
{
    if (NakamaClientService::hasSession()) {
        const auto reply = co_await Rpc::send("ping", AppVersionService::pingPayload());
        // Trouble with the session says nothing about the server, and must not keep the player from signing in again.
        // Nor does a server without the procedure: it is there, and its gate is not an outage's.
        const auto& error = reply.error();
        if (!error.deniesAccess() && !error.isMissingProcedure() && error != ServerError::noSession()
            && error != ServerError::accountChanged())
            co_return isConfirmed(reply) ? std::optional(*reply) : std::nullopt;
    }
    const auto response = co_await NakamaApi::healthCheck(plainCheckTimeout);
    // An empty answer means a healthy server with no notices; nullopt means it is not well.
    if (response.isSuccess())
        co_return Json();
    AppLogger::warn("health check failed", {.component = "Backend"},
                    ServerError::of("healthcheck", response).logText());
    co_return std::nullopt;
}

Task<> monitorOnce()
{
    const bool online = co_await checkHealth();
    // stopMonitoring() may have run during the check, and starting the timer would undo it.
    if (!state().monitoring)
        co_return;
    // From 8 s, failures in a row give waits of 16, 32 and then 60 s; a success goes back to 8.
    state().monitorDelay = online ? checkPeriod : std::min(state().monitorDelay * 2, longestCheckPeriod);
    state().monitor.start(state().monitorDelay, monitorOnce);
}

} // namespace

const Observable<BackendConnectionStatus>& status()
{
    return state().status;
}

bool isOnline()
{
    return state().status.value() == BackendConnectionStatus::online;
}

const Observable<bool>& radioOff()
{
    return state().radioOff;
}

const Observable<int>& linkEpoch()
{
    return state().linkEpoch;
}

void startNetworkWatch()
{
    if (std::exchange(state().watchingNetwork, true))
        return;
    if (auto* connectivity = Platform::find<Connectivity>())
        connectivity->setListener(onNetworkChanged);
    // Looks at the present state at once, so a network already off at the start is noticed.
    onNetworkChanged();
}

void startMonitoring()
{
    startNetworkWatch();
    if (std::exchange(state().monitoring, true))
        return;
    state().monitorDelay = checkPeriod;
    monitorOnce();
}

void stopMonitoring()
{
    state().monitoring = false;
    state().monitor.stop();
    state().radioOffTimer.stop();
    // The listener stays set; with this flag cleared, onNetworkChanged() returns without acting.
    state().watchingNetwork = false;
}

Task<bool> checkHealth()
{
    if (hasNoNetwork()) {
        // Sends nothing and leaves the status as it is until the timer confirms, so the answer may
        // still be true.
        armRadioOff();
    } else if (const auto notices = co_await ping()) {
        MaintenanceService::applyFromJson((*notices)["maintenance"]);
        AppVersionService::applyFromJson((*notices)["app_version"]);
        markOnline();
    } else if (std::exchange(state().lastCheckFailed, true)) {
        // Reached from the second failure in a row; the first leaves the status alone.
        markUnreachable();
    }
    co_return isOnline();
}

void markOnline()
{
    // Taken before the status changes, and the epoch is raised last so that its observers already
    // find the server online.
    const bool linkCameUp = !isOnline();
    state().lastCheckFailed = false;
    clearRadioOff();
    state().status.set(BackendConnectionStatus::online);
    if (linkCameUp)
        raiseLinkEpoch();
}

void markOffline()
{
    state().status.set(BackendConnectionStatus::unavailable);
}

void markChecking()
{
    state().status.set(BackendConnectionStatus::checking);
}

void markUnreachable()
{
    MaintenanceService::applyServerUnreachable();
    markOffline();
}

} // namespace BackendConnectivityService
