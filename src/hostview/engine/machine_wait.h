// What a busy machine costs a program while something of it is awaited, so that lateness is charged to whoever caused
// it: the time the program's threads spent ready to run but queued for a processor, which the kernel keeps for each
// thread, and what the program had to read from the disk meanwhile, whose wait the kernel here does not count.
#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <sys/types.h>

// One reading of a process: each thread's time queued for a processor so far, by its id, and the bytes that the
// process has had read from the disk so far, when the kernel lets them be read.
struct ThreadWaits {
    QHash<qint64, std::chrono::microseconds> queued;
    std::optional<qint64> diskRead;
};

// The reading of a process from /proc; none when the kernel does not keep the threads' queueing.
std::optional<ThreadWaits> readThreadWaits(pid_t pid);

// A point of an interval: the wall clock, and what the machine had cost the program by then.
struct WaitMoment {
    std::chrono::microseconds wall{};
    std::chrono::microseconds queued{};
    std::optional<qint64> diskRead;
    // False when this reading could not be had.
    bool known = true;
    // How many readings had failed by then: an interval across a failed one has a gap in its count.
    qint64 gaps = 0;

    // The wall clock less the machine's share, by which a program's own pace is timed.
    std::chrono::microseconds programTime() const { return wall - queued; }
};

// Sums the machine's wait from reading to reading. Threads that wait side by side hold up what is awaited no longer
// than the longest of them does: between two readings the machine's share is the longest that any one thread waited,
// so that a busy machine queueing every worker of a pool does not excuse the program once for each of them. The kernel
// counts a wait only once it ends, so a wait is counted at the reading after its end, whole, though it may have begun
// before the interval that ends there: an interval after it is never excused by it. A thread that starts and ends
// between two readings is never seen, and what it waited is charged to the program.
class MachineWait {
public:
    using Source = std::function<std::optional<ThreadWaits>()>;

    explicit MachineWait(Source source);
    // The process's own reading, from /proc.
    static Source ofProcess(pid_t pid);

    // Reads the source again. A reading that fails leaves unknown only the intervals that hold it: the next reading
    // counts afresh from itself.
    WaitMoment now(std::chrono::microseconds wall);

private:
    Source m_source;
    std::optional<ThreadWaits> m_last;
    std::chrono::microseconds m_lastWall{};
    std::chrono::microseconds m_queued{};
    // The wall clock's time over the intervals between two readings, which bounds what may be counted queued.
    std::chrono::microseconds m_read{};
    qint64 m_gaps = 0;
};

// Whom the time from `since` to `now` is charged to, against the limit that a player expects.
struct Lateness {
    enum class Verdict {
        onTime,
        // Late by the program's own doing, once the machine's share is taken off.
        late,
        // Too much of the wait was the machine's, or its share could not be had, to tell whose the lateness was.
        unjudged,
    };

    Verdict verdict = Verdict::onTime;
    std::chrono::microseconds elapsed{};
    std::chrono::microseconds queued{};
    // None when the disk's count could not be read: the wait is then judged by the queueing alone.
    std::optional<qint64> diskRead;
    bool known = true;

    // The wait in words for the records: "604 ms, 450 ms of it queued for a processor".
    QString words() const;
};

Lateness judgeLateness(const WaitMoment& since, const WaitMoment& now, std::chrono::microseconds limit);
