// When a player's requests are due: one after another at a set spacing, however late the answer to the one before came,
// so that a server that slows is asked as often as one that keeps up, and the requests it holds back wait from when
// they were due rather than from when a slowed player got round to sending them.
#pragma once

#include "core/async/clock.h"

class Schedule {
public:
    explicit Schedule(Milliseconds spacing)
        : m_spacing(spacing)
    {
    }

    // The next request is due now, and each after it a spacing later: at a player's start, and after what it waited
    // for that is not a request of its own, such as the end of a match.
    void restart() { m_next = Clock::elapsed(); }
    // When the next request is due, which may be past already.
    Milliseconds take() { return std::exchange(m_next, m_next + m_spacing); }

private:
    const Milliseconds m_spacing;
    Milliseconds m_next{};
};
