/*
 * Asks the platform to keep the display on, now and at each return to the foreground, through one
 * subscription held for the whole process.
 */
#include "services/platform/keep_screen_on_service.h"

#include "core/platform/app_lifecycle.h"
#include "core/platform/wake_lock.h"

namespace KeepScreenOnService {
namespace {

struct State {
    Subscription lifecycle;
};

void takeWakeLock()
{
    if (auto* wakeLock = Platform::find<WakeLock>())
        wakeLock->keepDisplayOn();
}

} // namespace

void enable()
{
    auto& lifecycle = processWide<State>().lifecycle;
    // A repeated call ends here and adds no second subscription.
    if (lifecycle.isActive())
        return;
    lifecycle = appLifecycle().subscribe([](AppLifecycleState state) {
        if (state == AppLifecycleState::resumed)
            takeWakeLock();
    });
    takeWakeLock();
}

} // namespace KeepScreenOnService
