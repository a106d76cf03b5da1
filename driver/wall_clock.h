// The real clock that the driver waits by, read as the engine stamps its records: microseconds since the epoch.
#pragma once

#include "hostview/engine/machine_wait.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

using namespace std::chrono_literals;

using Micros = std::chrono::microseconds;

Micros wallNow();
void pause(std::chrono::milliseconds span);

// A limit in time from the moment it is made. Given the program that is awaited, the time that its threads spent
// queued for a processor is not counted, as a busy machine does not make the program late; so that a wait stays bounded
// all the same, it passes once `patience` times its span has gone by on the wall clock.
class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds span);
    Deadline(std::chrono::milliseconds span, pid_t awaited);

    bool passed() const;
    // True once the wall clock's bound has ended the wait while the program's own time was still below the span: a
    // program that a busy machine kept from running, of which it cannot be said whether it would have been on time.
    bool unjudged() const;
    // How long it has been waited, in words for a fault: "10 s, 4 s of it queued for a processor".
    QString words() const;
    // Throws CouldNotJudge, saying how long `who` waited, when unjudged: what was awaited has not come, and whether it
    // would have come in time cannot be told.
    void judgeable(const QString& who) const;
    // Ends a wait that has passed without what was awaited, and that cannot be gone on from: as judgeable when
    // unjudged, else with a DriverError saying `what` and how long it was waited, as the program was late.
    [[noreturn]] void overdue(const QString& who, const QString& what) const;

    static constexpr int patience = 3;

private:
    Micros m_span;
    WaitMoment m_start;
    // Read again on every look.
    mutable std::optional<MachineWait> m_machine;
};

// Looks again every tenth of a second until the condition holds, or false once the limit has passed. `between` runs
// before each further look, as a check that what was to bring the condition about is still running.
bool waitUntil(const std::function<bool()>& condition, const Deadline& deadline,
               const std::function<void()>& between = {});
inline bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
                      const std::function<void()>& between = {})
{
    return waitUntil(condition, Deadline(limit), between);
}

// A line of the run's story on standard output, after the time of day.
void say(const QString& line);
