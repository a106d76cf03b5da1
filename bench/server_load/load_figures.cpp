#include "load_figures.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

namespace {

// The nearest rank: the smallest time that at least that share of the samples does not exceed.
Milliseconds percentile(std::vector<Milliseconds> sorted, double share)
{
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

QString spread(const QString& name, std::vector<Milliseconds> times)
{
    if (times.empty())
        return name + " none";
    std::ranges::sort(times);
    const auto ms = [](Milliseconds time) { return QString::number(time.count()) + " ms"; };
    return QString("%1 p50 %2, p99 %3, max %4 (of %5)")
        .arg(name, ms(percentile(times, 0.5)), ms(percentile(times, 0.99)), ms(times.back()))
        .arg(times.size());
}

} // namespace

int LoadFigures::errorCount() const
{
    return std::accumulate(m_errors.begin(), m_errors.end(), 0,
                           [](int sum, const auto& kind) { return sum + kind.second; });
}

QStringList LoadFigures::lines() const
{
    QStringList lines{
        QString("requests %1 (%2 HTTP, %3 socket messages)")
            .arg(m_requests + m_messages)
            .arg(m_requests)
            .arg(m_messages),
        QString("errors %1").arg(errorCount()),
    };
    std::vector<std::pair<QString, int>> kinds(m_errors.begin(), m_errors.end());
    std::ranges::sort(kinds, [](const auto& one, const auto& other) {
        return std::tie(other.second, one.first) < std::tie(one.second, other.first);
    });
    for (const auto& [kind, count] : kinds)
        lines << QString("  %1 %2").arg(count).arg(kind);
    lines << spread("http", m_requestTimes) << spread("socket round trip", m_roundTrips)
          << QString("matches finished %1").arg(m_matches);
    return lines;
}
