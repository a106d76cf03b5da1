// The real clock that the driver waits by, read as the engine stamps its records: microseconds since the epoch.
#pragma once

#include <QString>

#include <chrono>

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

// A line of the run's story on standard output, after the time of day.
void say(const QString& line);
