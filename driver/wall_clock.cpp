/*
 * Measures waits against the real-time clock and polls until they end. A Deadline notes its start
 * when made, and each later question takes a new reading, so answers can change between calls.
 * After a failed wait, judgeable and overdue turn that state into exceptions.
 */
#include "driver/wall_clock.h"

#include "driver/driver_error.h"

#include <QTime>

#include <cstdio>
#include <ctime>
#include <thread>

Micros wallNow()
{
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    return std::chrono::seconds(time.tv_sec) + Micros(time.tv_nsec / 1'000);
}

void pause(std::chrono::milliseconds span)
{
    std::this_thread::sleep_for(span);
}

Deadline::Deadline(std::chrono::milliseconds span)
    : m_span(span)
    , m_start{.wall = wallNow()}
{
}

Deadline::Deadline(std::chrono::milliseconds span, pid_t awaited)
    : m_span(span)
    , m_machine(MachineWait(MachineWait::ofProcess(awaited)))
{
    // Not in the initialiser list, as m_start is declared before m_machine and would be set before
    // it exists.
    m_start = m_machine->now(wallNow());
}

bool Deadline::passed() const
{
    const auto now = wallNow();
    // With a span of 10 s, 12 s on the wall with 8 s of program time goes on; 30 s on the wall
    // ends it regardless.
    if (now - m_start.wall >= patience * m_span)
        return true;
    if (!m_machine)
        return now - m_start.wall >= m_span;
    return m_machine->now(now).programTime() - m_start.programTime() >= m_span;
}

bool Deadline::unjudged() const
{
    const auto now = wallNow();
    return m_machine && now - m_start.wall >= patience * m_span
        && m_machine->now(now).programTime() - m_start.programTime() < m_span;
}

QString Deadline::words() const
{
    const auto now = m_machine ? m_machine->now(wallNow()) : WaitMoment{.wall = wallNow()};
    const auto seconds = [](Micros span) { return std::chrono::duration_cast<std::chrono::seconds>(span).count(); };
    auto text = QString("%1 s").arg(seconds(now.wall - m_start.wall));
    if (m_machine)
        text += QString(", %1 s of it queued for a processor").arg(seconds(now.queued - m_start.queued));
    return text;
}

void Deadline::judgeable(const QString& who) const
{
    if (unjudged())
        throw CouldNotJudge(
            QString("%1 waited %2 for what never came, with less than its limit of %3 s of its own time")
                .arg(who, words())
                .arg(std::chrono::duration_cast<std::chrono::seconds>(m_span).count()));
}

void Deadline::overdue(const QString& who, const QString& what) const
{
    // Comes first, so that a wait the machine spoiled throws CouldNotJudge instead of counting as
    // lateness.
    judgeable(who);
    throw DriverError(what + " in " + words());
}

bool waitUntil(const std::function<bool()>& condition, const Deadline& deadline, const std::function<void()>& between)
{
    // The condition is tried before the limit, so one that already holds succeeds even on a passed
    // deadline.
    while (!condition()) {
        if (deadline.passed())
            return false;
        if (between)
            between();
        pause(100ms);
    }
    return true;
}

void say(const QString& line)
{
    std::printf("%s %s\n", qPrintable(QTime::currentTime().toString("HH:mm:ss")), qPrintable(line));
    // Flushed so that each line shows at once even when output goes to a pipe or file.
    std::fflush(stdout);
}
