// Callbacks in step with the display. They also come while the scene is idle or hidden, or there is no window at all.
#pragma once

#include "core/async/clock.h"
#include "core/async/task.h"

namespace Frames {

inline constexpr Milliseconds interval = 16ms;

// Completes once the next frame has been drawn.
Task<> next();
// Calls back after every frame.
Subscription onEvery(Clock::Callback callback);

// For the window: `requestFrame` asks it for a frame, and it reports each one with presented().
void attachDisplay(Clock::Callback requestFrame);
void presented();
// Whether a window draws the frames, rather than the clock standing in for one.
bool hasDisplay();

} // namespace Frames
