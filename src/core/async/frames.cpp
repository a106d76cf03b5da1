/*
 * Drives frame callbacks from the window, with a timer as fallback. next() and onEvery() request a
 * frame; whichever of the two reports first calls presented(), which completes the shared task and
 * then tells the listeners.
 */
#include "core/async/frames.h"

#include "core/async/completer.h"
#include "core/async/event.h"
#include "core/async/timer.h"
#include "core/process_wide.h"

namespace Frames {
namespace {

// A hidden window draws nothing, so after this long the frame counts as drawn.
constexpr auto displayPatience = 100ms;

struct State {
    Clock::Callback requestFrame;
    Timer fallback;
    std::optional<Completer<>> nextFrame;
    Event<> everyFrame;
};

State& state()
{
    return processWide<State>();
}

void request()
{
    // An active fallback means a frame is already on its way, so requests made before it share it.
    if (state().fallback.isActive())
        return;
    // A window gets 100ms to report its frame; without one, the timer itself ticks every 16ms.
    state().fallback.start(state().requestFrame ? displayPatience : interval, presented);
    if (state().requestFrame)
        state().requestFrame();
}

} // namespace

Task<> next()
{
    if (!state().nextFrame)
        state().nextFrame.emplace();
    request();
    return state().nextFrame->task();
}

Subscription onEvery(Clock::Callback callback)
{
    request();
    return state().everyFrame.subscribe([callback = std::move(callback)] {
        request();
        callback();
    });
}

void attachDisplay(Clock::Callback requestFrame)
{
    state().requestFrame = std::move(requestFrame);
}

bool hasDisplay()
{
    return state().requestFrame != nullptr;
}

void presented()
{
    // Stopped first, because a listener's request() would otherwise see an active timer and ask
    // for nothing.
    state().fallback.stop();
    if (const auto frame = std::exchange(state().nextFrame, std::nullopt))
        frame->complete();
    state().everyFrame.notify();
}

} // namespace Frames
