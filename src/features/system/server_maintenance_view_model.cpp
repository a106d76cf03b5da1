#include "features/system/server_maintenance_view_model.h"

#include "features/system/system_texts.h"
#include "services/backend/backend_bootstrap.h"
#include "services/backend/backend_connectivity_service.h"
#include "services/maintenance/maintenance_guard.h"
#include "services/maintenance/maintenance_service.h"
#include "widgets/text/common_texts.h"

namespace {

// An outage that outlasts the first tries is a long one: the tries grow apart, so that the server is not pressed
// again at one pace while it recovers.
constexpr Milliseconds firstRetry = 4s;
constexpr Milliseconds longestRetry = 1min;

bool serverReachable()
{
    return MaintenanceService::state().value().serverReachable;
}

} // namespace

ServerMaintenanceViewModel::ServerMaintenanceViewModel(QObject* parent)
    : ViewModel(parent)
{
    follow(MaintenanceService::state(), Http::identityRefused());
    scheduleRetry(firstRetry);
}

void ServerMaintenanceViewModel::scheduleRetry(Milliseconds delay)
{
    m_retryTimer.start(delay, [this, delay] {
        retry();
        scheduleRetry(std::min(delay * 2, longestRetry));
    });
}

QString ServerMaintenanceViewModel::title() const
{
    return serverReachable() ? SystemTexts::upgradeInProgress() : CommonTexts::linkTrouble();
}

QString ServerMaintenanceViewModel::message() const
{
    // The banner's text puts "trying to reconnect" before whatever the server said while it could be reached.
    return serverReachable() ? MaintenanceGuard::message() : MaintenanceGuard::bannerMessage();
}

void ServerMaintenanceViewModel::retry()
{
    if (!m_busy && !BackendConnectivityService::isOnline())
        restartBackend();
}

Task<> ServerMaintenanceViewModel::restartBackend()
{
    update(m_busy, true);
    co_await BackendBootstrap::init();
    update(m_busy, false);
}
