/*
 * Reads the running and queued times of threads from /proc. A file that cannot be read arrives as
 * empty text, which the parser turns into no result, so a single thread's reading needs no check
 * of its own.
 */
#include "hostview/processor_times/processor_times.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A file of /proc has no size until it is read.
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? file.readAll() : QByteArray();
}

} // namespace

std::optional<ProcessorTimes> parseSchedstat(const QByteArray& text)
{
    // simplified() drops the line's end: "1200 340 7\n" gives 1200 running and 340 queued, and the
    // third figure is ignored. Empty text splits into a single piece and fails the size check.
    const auto figures = text.simplified().split(' ');
    if (figures.size() < 2)
        return std::nullopt;
    bool runningRead = false;
    bool queuedRead = false;
    const auto running = figures[0].toLongLong(&runningRead);
    const auto queued = figures[1].toLongLong(&queuedRead);
    if (!runningRead || !queuedRead)
        return std::nullopt;
    return ProcessorTimes{.running = std::chrono::nanoseconds(running), .queued = std::chrono::nanoseconds(queued)};
}

std::optional<ProcessorTimes> readThreadTimes()
{
    // The path leads to whichever thread opens it, so this must be called on the thread being
    // measured.
    return parseSchedstat(contents("/proc/thread-self/schedstat"));
}

std::optional<QHash<qint64, ProcessorTimes>> readProcessTimes(pid_t pid)
{
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    QHash<qint64, ProcessorTimes> times;
    for (const auto& thread : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A thread that ended between the listing and the read has nothing more to tell.
        const auto text = contents(tasks.filePath(thread + "/schedstat"));
        if (text.isEmpty())
            continue;
        const auto read = parseSchedstat(text);
        if (!read)
            return std::nullopt;
        times.insert(thread.toLongLong(), *read);
    }
    // Nothing was collected, as when the process is gone or none of its files could be read.
    if (times.isEmpty())
        return std::nullopt;
    return times;
}
