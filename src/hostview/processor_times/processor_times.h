// What the kernel's scheduler keeps of a thread since it started (its schedstat under /proc): the time it ran on a
// processor, and the time it spent ready to run but queued for one, which the machine and not the program decides.
#pragma once

#include <QByteArray>
#include <QHash>

#include <chrono>
#include <optional>
#include <sys/types.h>

struct ProcessorTimes {
    std::chrono::nanoseconds running{};
    std::chrono::nanoseconds queued{};
};

// One schedstat's text, "<running> <queued> <slices>" in nanoseconds; none when its first two figures are not numbers.
std::optional<ProcessorTimes> parseSchedstat(const QByteArray& text);

// The calling thread's; none when the kernel does not keep them.
std::optional<ProcessorTimes> readThreadTimes();

// Each thread's of a process, by its id; none when the kernel does not keep them or one of them cannot be parsed. A
// thread that ends between the listing and its read is left out.
std::optional<QHash<qint64, ProcessorTimes>> readProcessTimes(pid_t pid);
