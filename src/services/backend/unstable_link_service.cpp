#include "services/backend/unstable_link_service.h"

#include "core/async/timer.h"
#include "core/process_wide.h"

namespace UnstableLinkService {
namespace {

constexpr auto slowAfter = 4s;
constexpr auto hideDelay = 450ms;

struct State {
    Observable<bool> visible;
    int inFlight = 0;
    int pins = 0;
    Timer slow;
    Timer hide;
};

State& state()
{
    return processWide<State>();
}

Subscription until(void (*release)())
{
    return Subscription(std::shared_ptr<void>(&state(), [release](void*) { release(); }));
}

// A banner that is not shown has nothing to hide, and at rest the polling's calls would otherwise wake the program
// once more for each of them.
void hideSoon()
{
    if (state().visible.value())
        state().hide.start(hideDelay, [] { state().visible.set(false); });
}

} // namespace

const Observable<bool>& visible()
{
    return state().visible;
}

Subscription watchCall()
{
    state().hide.stop();
    if (state().inFlight++ == 0)
        state().slow.start(slowAfter, [] { state().visible.set(true); });
    return until([] {
        if (--state().inFlight > 0)
            return;
        state().slow.stop();
        hideSoon();
    });
}

Subscription pin()
{
    ++state().pins;
    state().hide.stop();
    state().visible.set(true);
    return until([] {
        if (--state().pins == 0 && state().inFlight == 0)
            hideSoon();
    });
}

} // namespace UnstableLinkService
