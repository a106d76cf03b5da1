#include "hostview/engine/machine_wait.h"

#include "hostview/processor_times/processor_times.h"

#include <QFile>

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

namespace {

// Past half of the interval spent queued, what the program did with the rest cannot be told from what the machine did:
// the threads that waited need not be those that what is awaited runs through.
constexpr int unfairShareDivisor = 2;

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A file of /proc has no size until it is read.
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? file.readAll() : QByteArray();
}

// The bytes that the process has caused to be read from the disk, its page faults' among them.
std::optional<qint64> diskReadOf(const QByteArray& io)
{
    constexpr QByteArrayView member = "read_bytes: ";
    for (const auto& line : io.split('\n')) {
        if (!line.startsWith(member))
            continue;
        bool ok = false;
        const auto bytes = line.mid(member.size()).toLongLong(&ok);
        return ok ? std::optional(bytes) : std::nullopt;
    }
    return std::nullopt;
}

qint64 milliseconds(std::chrono::microseconds span)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

} // namespace

std::optional<ThreadWaits> readThreadWaits(pid_t pid)
{
    // The disk's count may be kept from a reader that may read the threads' queueing.
    ThreadWaits waits{.diskRead = diskReadOf(contents(QString("/proc/%1/io").arg(pid)))};
    const auto times = readProcessTimes(pid);
    if (!times)
        return std::nullopt;
    for (const auto& [thread, time] : times->asKeyValueRange())
        waits.queued.insert(thread, std::chrono::duration_cast<std::chrono::microseconds>(time.queued));
    return waits;
}

MachineWait::MachineWait(Source source)
    : m_source(std::move(source))
{
}

MachineWait::Source MachineWait::ofProcess(pid_t pid)
{
    return [pid] { return readThreadWaits(pid); };
}

WaitMoment MachineWait::now(std::chrono::microseconds wall)
{
    auto reading = m_source();
    if (!reading)
        ++m_gaps;
    if (reading && m_last) {
        auto longest = 0us;
        // A thread started since the last reading has waited all of its time in between.
        for (const auto& [thread, queued] : reading->queued.asKeyValueRange())
            longest = std::max(longest, queued - m_last->queued.value(thread, 0us));
        // The kernel adds a wait to a thread's count only once the thread has the processor again, so a reading may
        // show a wait that began before the reading before it: it is counted whole where it is read, which is where it
        // ended, and never in an interval after it. No more is counted than the wall clock went on over the intervals
        // read, as the files of the threads are read one after another and not at one instant.
        m_read += std::max(wall - m_lastWall, 0us);
        m_queued = std::min(m_queued + longest, m_read);
    }
    m_lastWall = wall;
    const WaitMoment moment{.wall = wall,
                            .queued = m_queued,
                            .diskRead = reading ? reading->diskRead : std::nullopt,
                            .known = reading.has_value(),
                            .gaps = m_gaps};
    m_last = std::move(reading);
    return moment;
}

QString Lateness::words() const
{
    auto text = QString("%1 ms").arg(milliseconds(elapsed));
    if (!known)
        return text + ", with no count of the wait for a processor to be had";
    text += QString(", %1 ms of it queued for a processor").arg(milliseconds(queued));
    if (!diskRead)
        text += ", with no count of the disk to be had";
    else if (*diskRead > 0)
        text += QString(", %1 KiB read from the disk meanwhile").arg(*diskRead / 1024);
    return text;
}

Lateness judgeLateness(const WaitMoment& since, const WaitMoment& now, std::chrono::microseconds limit)
{
    Lateness lateness{.elapsed = now.wall - since.wall,
                      .queued = now.queued - since.queued,
                      .known = since.known && now.known && since.gaps == now.gaps};
    if (since.diskRead && now.diskRead)
        lateness.diskRead = *now.diskRead - *since.diskRead;
    using enum Lateness::Verdict;
    if (lateness.elapsed <= limit)
        lateness.verdict = onTime;
    else if (!lateness.known || lateness.queued * unfairShareDivisor > lateness.elapsed)
        lateness.verdict = unjudged;
    else if (lateness.elapsed - lateness.queued <= limit)
        lateness.verdict = onTime;
    // A wait on the disk counts as the program sleeping: how long it took is not to be had. With no count of the disk,
    // the queueing alone is judged.
    else if (lateness.diskRead.value_or(0) > 0)
        lateness.verdict = unjudged;
    else
        lateness.verdict = late;
    return lateness;
}
