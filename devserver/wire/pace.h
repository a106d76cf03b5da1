// How often one seat, or anyone, may ask for something: a few at once, then one in each period, as a bucket that
// refills.
#pragma once

#include "core/async/clock.h"

namespace devserver {

class Pace {
public:
    enum class Verdict {
        allowed,
        // Told once, so that refusals cannot flood the socket in place of what they refuse.
        refused,
        refusedAgain,
    };

    Pace(int burst, Milliseconds period)
        : m_burst(burst)
        , m_period(period)
    {
    }

    Verdict take()
    {
        const auto now = Clock::elapsed();
        const auto next = std::max(m_next, now);
        if (next - now > (m_burst - 1) * m_period)
            return std::exchange(m_told, true) ? Verdict::refusedAgain : Verdict::refused;
        m_next = next + m_period;
        m_told = false;
        return Verdict::allowed;
    }

private:
    int m_burst;
    Milliseconds m_period;
    // When the bucket will have room for one more, had it none; it is full once this has passed.
    Milliseconds m_next{};
    bool m_told = false;
};

} // namespace devserver
