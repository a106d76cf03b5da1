// Times a stretch of a test by its thread's processor time, which a busy machine hardly changes: for checks that a cost
// does not grow with its input.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

class ThreadTimer {
public:
    ThreadTimer()
        : m_started(now())
    {
    }

    std::int64_t elapsed() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(now() - m_started).count();
    }

private:
    static std::chrono::nanoseconds now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

    std::chrono::nanoseconds m_started;
};
