// The real clock that the driver waits by, read as the engine stamps its records: microseconds since the epoch.
#pragma once

#include <QString>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

using Micros = std::chrono::microseconds;

Micros wallNow();
void pause(std::chrono::milliseconds span);

// A limit in time from the moment it is made.
class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds span)
        : m_end(wallNow() + span)
    {
    }
    bool passed() const { return wallNow() >= m_end; }

private:
    Micros m_end;
};

// Looks again every tenth of a second until the condition holds, or false once the limit has passed. `between` runs
// before each further look, as a check that what was to bring the condition about is still running.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
               const std::function<void()>& between = {});

// A line of the run's story on standard output, after the time of day.
void say(const QString& line);
