/*
 * Reduces the window's lifecycle to one flag, which init() keeps up to date through a subscription
 * held in the process-wide state.
 */
#include "services/audio/app_lifecycle_audio.h"

#include "core/platform/app_lifecycle.h"

namespace AppLifecycleAudio {
namespace {

struct State {
    Observable<bool> suspended;
    Subscription lifecycle;
};

State& state()
{
    return processWide<State>();
}

void follow(AppLifecycleState lifecycle)
{
    // Inactive changes nothing: losing the focus alone does not silence a visible window, and a
    // hidden one that reappears without focus stays silent.
    if (lifecycle != AppLifecycleState::inactive)
        state().suspended.set(lifecycle == AppLifecycleState::paused);
}

} // namespace

void init()
{
    state().lifecycle = appLifecycle().subscribe(follow);
}

const Observable<bool>& suspended()
{
    return state().suspended;
}

} // namespace AppLifecycleAudio
