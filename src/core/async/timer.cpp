/*
 * Keeps at most one scheduled callback, since storing a new subscription withdraws the one before.
 */
#include "core/async/timer.h"

void Timer::start(Milliseconds delay, Clock::Callback callback)
{
    m_pending = Clock::schedule(delay, [this, callback = std::move(callback)] {
        // Cleared first, so the callback sees an inactive timer and may start it again.
        stop();
        callback();
    });
}

void Timer::startRepeating(Milliseconds period, Clock::Callback callback)
{
    m_pending = Clock::schedule(period, [this, period, callback = std::move(callback)] {
        // Rearmed before the callback, so that the callback can still stop it.
        startRepeating(period, callback);
        callback();
    });
}
