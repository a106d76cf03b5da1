/*
 * Derives the two gates and the banner from the states of version, maintenance, connectivity,
 * account, missing procedures and game focus. start() subscribes to them, and a change in one of
 * them runs update(), which works everything out afresh from the current values instead of from
 * what changed. In both gate functions the order of the checks is the priority: the first that
 * applies wins.
 */
#include "services/maintenance/app_gates.h"

#include "core/process_wide.h"
#include "services/account/account_blocked_service.h"
#include "services/app_version/app_version_service.h"
#include "services/backend/backend_bootstrap.h"
#include "services/backend/backend_connectivity_service.h"
#include "services/backend/missing_procedures.h"
#include "services/focus/game_focus_service.h"
#include "services/maintenance/maintenance_guard.h"
#include "services/maintenance/maintenance_service.h"

namespace AppGates {
namespace {

struct State : Owner {
    Observable<AppGate> cover;
    Observable<AppGate> entryGate;
};

State& state()
{
    return processWide<State>();
}

bool isServerDown()
{
    const auto& maintenance = MaintenanceService::state().value();
    // An unreachable server counts as down whatever phase it last announced.
    return !maintenance.serverReachable || maintenance.phase == MaintenancePhase::downtime;
}

AppGate currentCover()
{
    if (AppVersionService::state().value().updateRequired)
        return AppGate::updateRequired;
    // Stands after the update check and before the others, so a required update covers even a
    // match, while the remaining reasons do not.
    if (GameFocusService::isActive())
        return AppGate::none;
    if (MissingProcedures::gameMissing().value())
        return AppGate::serverWithoutGame;
    return isServerDown() ? AppGate::maintenance : AppGate::none;
}

AppGate currentEntryGate()
{
    if (AppVersionService::state().value().updateRequired)
        return AppGate::updateRequired;
    if (MissingProcedures::gameMissing().value())
        return AppGate::serverWithoutGame;
    // A lost connection matters here only until the backend is ready; after that it no longer
    // closes the entry.
    if (!BackendBootstrap::ready()
        && BackendConnectivityService::status().value() == BackendConnectionStatus::unavailable)
        return AppGate::maintenance;
    return AccountBlockedService::isBlocked().value() ? AppGate::accountBlocked : AppGate::none;
}

void syncBanner()
{
    const auto& maintenance = MaintenanceService::state().value();
    const bool announced = maintenance.serverReachable && maintenance.phase == MaintenancePhase::scheduled;
    // An announced upgrade shows the banner in and out of a match. An outage shows it only during
    // a match, where currentCover() does not raise the maintenance cover; elsewhere the banner is
    // dismissed.
    if (announced || (isServerDown() && GameFocusService::isActive())) {
        // Only an announced upgrade counts down. During an outage startsAt may still hold the time
        // from an earlier notice, so it is not passed on.
        AppTopToast::showPersistent({.icon = MaintenanceGuard::icon(),
                                     .message = MaintenanceGuard::bannerMessage(),
                                     .countdownTarget = announced ? maintenance.startsAt : std::nullopt});
    } else {
        AppTopToast::dismissPersistent();
    }
}

void update()
{
    state().cover.set(currentCover());
    state().entryGate.set(currentEntryGate());
    syncBanner();
}

} // namespace

void start()
{
    state().watch(AppVersionService::state(), update);
    state().watch(MaintenanceService::state(), update);
    state().watch(BackendConnectivityService::status(), update);
    state().watch(AccountBlockedService::isBlocked(), update);
    state().watch(MissingProcedures::gameMissing(), update);
    state().watch(GameFocusService::phase(), update);
    // The language changes only the banner's words, so the gates need no new look.
    state().watch(appLanguage(), syncBanner);
    update();
}

const Observable<AppGate>& cover()
{
    return state().cover;
}

const Observable<AppGate>& entryGate()
{
    return state().entryGate;
}

} // namespace AppGates
