/*
 * Saves when the player was last active and hands the system one planned notification. init()
 * watches the app lifecycle, and each resume records the activity and then plans again. The state
 * keeps the last notification that the system accepted, which spares it an identical request.
 */
#include "services/notifications/engagement_notification_service.h"

#include "core/async/owner.h"
#include "core/data/preferences.h"
#include "core/logging/app_logger.h"
#include "core/platform/app_lifecycle.h"
#include "services/notifications/engagement_plan.h"

namespace EngagementNotificationService {
namespace {

const PreferenceKey<bool> enabledKey{"engagement_notifications_enabled"};
const PreferenceKey<qint64> lastActiveKey{"engagement_last_active_at"};

struct State : Owner {
    bool initialised = false;
    std::optional<ScheduledNotification> scheduled;
};

State& state()
{
    return processWide<State>();
}

void recordActivity()
{
    Preferences::set(lastActiveKey, Clock::now().toMSecsSinceEpoch());
}

void onLifecycleChanged(AppLifecycleState lifecycle)
{
    if (lifecycle != AppLifecycleState::resumed)
        return;
    recordActivity();
    scheduleIfEnabled();
}

} // namespace

void init()
{
    // The exchange sets the flag and returns its old value, so a second call adds no second
    // watcher.
    if (std::exchange(state().initialised, true))
        return;
    state().watch(appLifecycle(), onLifecycleChanged);
    recordActivity();
}

void scheduleIfEnabled()
{
    // A preference that was never stored counts as enabled, since an empty value does not equal
    // false.
    if (!state().initialised || Preferences::get(enabledKey) == false)
        return;
    const auto now = Clock::now();
    // Without a stored time the absence comes out as zero.
    const Milliseconds away(now.toMSecsSinceEpoch()
                            - Preferences::get(lastActiveKey).value_or(now.toMSecsSinceEpoch()));
    const auto zone = EngagementPlan::zoneFor(std::chrono::seconds(now.toLocalTime().offsetFromUtc()));
    const auto notification = EngagementPlan::next(now.toTimeZone(zone), away);
    // Returns close together often give the same plan: Monday 09:00 and 11:00 plus 30 hours are
    // Tuesday 15:00 and 17:00, and both move on to the 18:00 slot.
    if (state().scheduled == notification)
        return;

    // A refusal is not remembered, so that the next occasion asks the system again.
    auto* notifications = Platform::find<LocalNotifications>();
    if (notifications && notifications->schedule(notification))
        state().scheduled = notification;
    else
        AppLogger::info("this system cannot schedule notifications", {.component = "MAIN"});
}

void resetForSignOut()
{
    // Forgotten first, so that the next plan goes to the system even if it equals the cancelled
    // one.
    state().scheduled.reset();
    if (auto* notifications = Platform::find<LocalNotifications>(); notifications && state().initialised)
        notifications->cancel();
}

} // namespace EngagementNotificationService
