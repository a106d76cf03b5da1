// A clock that moves only when told to, for tests and simulations.
#pragma once

#include "core/async/clock.h"

class VirtualClock final : public Clock {
public:
    // Runs everything that falls due within the span, each callback at its own time.
    void advance(Milliseconds span);
    // Advances until the condition holds; false when it still does not after `limit`.
    bool advanceUntil(const std::function<bool()>& condition, Milliseconds limit);
    // Sets the date without running anything, as a change of the system time would.
    void setNow(const QDateTime& now);
    // When the next callback falls due, if any: what a program at rest would wake for.
    using Clock::nextDue;

private:
    QDateTime wallTime() const override { return m_start.addMSecs(m_elapsed.count()); }
    Milliseconds steadyTime() const override { return m_elapsed; }

    QDateTime m_start{QDate(2026, 3, 21), QTime(12, 0), Qt::UTC};
    Milliseconds m_elapsed{};
};
