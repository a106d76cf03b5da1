// When a player's requests are due: one after another at a set spacing, however late the answer to the one before came.
// A player sends one request at a time and waits for its answer, so one that a server holds back makes those behind it
// late; each is timed from when it was due rather than from when the player got round to sending it, so the wait that
// a slow server causes stays in the figures, and what came due while a player still waited is counted as offered.
#pragma once

#include "core/async/clock.h"
#include "core/async/waiting.h"

#include <vector>

class Schedule {
public:
    explicit Schedule(Milliseconds spacing)
        : m_spacing(spacing)
    {
    }

    // The next request is due `after` from now, and each after it a spacing later: at a player's start, and after what
    // it waited for that is not a request of its own, such as the end of a match.
    void restart(Milliseconds after = 0ms) { m_next = Clock::elapsed() + after; }
    // Waits until the next request is due, if that is yet to come, and gives when it was due, which may be past.
    Task<Milliseconds> next()
    {
        const auto due = std::exchange(m_next, m_next + m_spacing);
        if (const auto early = due - Clock::elapsed(); early > 0ms)
            co_await sleepFor(early);
        co_return due;
    }
    // When the requests were due that have come due by `now` and are not yet sent, earliest first.
    std::vector<Milliseconds> dueBy(Milliseconds now) const
    {
        std::vector<Milliseconds> due;
        for (auto slot = m_next; slot <= now; slot += m_spacing)
            due.push_back(slot);
        return due;
    }

private:
    const Milliseconds m_spacing;
    Milliseconds m_next{};
};
