/*
 * Pure arithmetic over frames, printed figures and thread counts, with no state kept between
 * calls. The frame functions take the frames in order of time and leave out one that falls exactly
 * on `from`.
 */
#include "driver/figures.h"

#include <algorithm>
#include <cmath>

namespace Figures {

namespace {

constexpr double frameAt60Hz = 1'000'000.0 / 60;

} // namespace

double longestStall(const QList<TimelineRecord::Frame>& frames, Micros from, std::chrono::milliseconds span)
{
    const Micros to = from + span;
    Micros last = from;
    Micros longest{};
    for (const auto& frame : frames) {
        if (frame.at <= from || frame.at > to)
            continue;
        longest = std::max(longest, frame.at - last);
        last = frame.at;
    }
    // Still zero when no frame fell inside the span. Otherwise, frames 20 and 70 ms after `from`
    // give 50 ms, which is 3 frames at 60 Hz.
    if (longest == Micros{})
        longest = to - from;
    return double(longest.count()) / frameAt60Hz;
}

Micros frameTimeP99(const QList<TimelineRecord::Frame>& frames, Micros from, Micros to)
{
    std::vector<Micros> spent;
    for (const auto& frame : frames)
        if (frame.at > from && frame.at <= to)
            spent.push_back(frame.spent);
    if (spent.empty())
        return {};
    std::ranges::sort(spent);
    // The rank of the percentile, counted from one, never below the first.
    const auto rank = std::max<size_t>(1, size_t(double(spent.size()) * 0.99));
    // Fifty frames give 49.5, cut to rank 49 and index 48; a single frame gives 0.99, cut to 0 and
    // raised to rank 1.
    return spent[rank - 1];
}

QString median(const QStringList& figures)
{
    if (figures.isEmpty())
        return {};
    auto sorted = figures;
    // Compared as numbers, since as text "10" would come before "9".
    std::ranges::sort(sorted, [](const QString& a, const QString& b) { return a.toDouble() < b.toDouble(); });
    const auto middle = sorted.size() / 2;
    if (sorted.size() % 2)
        return sorted[middle];
    const double mean = (sorted[middle - 1].toDouble() + sorted[middle].toDouble()) / 2;
    return QString::number(mean, 'g', 6);
}

QString ratio(double a, double b)
{
    return QString::number(a / b, 'f', 2);
}

QMap<QString, double> wakeupsByThread(const Threads& before, const Threads& after, Micros span)
{
    const double seconds = double(span.count()) / 1e6;
    QMap<QString, double> byName;
    for (auto thread = after.begin(); thread != after.end(); ++thread) {
        // A thread missing from `before` yields a default Thread with zero switches. Threads that
        // share a name are summed: 30 and 10 switches over 2 s make 20 a second.
        const auto earlier = before.value(thread.key()).switches;
        byName[thread->name] += double(thread->switches - earlier) / seconds;
    }
    return byName;
}

} // namespace Figures
