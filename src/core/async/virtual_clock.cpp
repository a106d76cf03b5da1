/*
 * Moves time by jumping from one due callback to the next.
 */
#include "core/async/virtual_clock.h"

void VirtualClock::advance(Milliseconds span)
{
    advanceUntil([] { return false; }, span);
}

bool VirtualClock::advanceUntil(const std::function<bool()>& condition, Milliseconds limit)
{
    const auto end = m_elapsed + limit;
    while (!condition()) {
        const auto due = nextDue();
        if (!due || *due > end) {
            // With callbacks due at 30ms and 80ms, advancing from 0 by 50ms runs the first and
            // stops at 50ms.
            m_elapsed = end;
            return condition();
        }
        m_elapsed = *due;
        runDue();
    }
    return true;
}

void VirtualClock::setNow(const QDateTime& now)
{
    // wallTime() adds the elapsed time back, so it gives exactly `now` while steady time stays
    // put.
    m_start = now.toUTC().addMSecs(-m_elapsed.count());
}
