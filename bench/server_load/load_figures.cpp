/*
 * Turns the raw counts and waits of a load run into lines of text. Samples are stored as they
 * come, and sorting, ranking and the split between start and steady happen only when lines are
 * asked for. The split reads what startRun stored, so that must be set before the run's lines are
 * made, and waits still open must be added before then too.
 */
#include "load_figures.h"

#include "devserver/game/card_flight.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

namespace {

// The nearest rank: the smallest time that at least that share of the samples does not exceed.
Milliseconds percentile(const std::vector<Milliseconds>& sorted, double share)
{
    // With 10 samples, a share of 0.5 gives rank 5 and index 4, and 0.99 gives 9.9, rounded up to
    // rank 10, the largest. The clamp needs at least one sample, so callers rule out an empty list
    // first.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

QString ms(Milliseconds time)
{
    return QString::number(time.count()) + " ms";
}

QString spread(const QString& name, std::vector<Milliseconds> times)
{
    if (times.empty())
        return name + " none";
    std::ranges::sort(times);
    return QString("%1 p50 %2, p99 %3, max %4 (of %5)")
        .arg(name, ms(percentile(times, 0.5)), ms(percentile(times, 0.99)), ms(times.back()))
        .arg(times.size());
}

QString perSecond(qint64 count, Milliseconds length)
{
    // Counts over milliseconds: 450 in 30000 ms gives 15.0. A length of zero is taken as 1 ms, so
    // nothing divides by zero.
    return QString::number(double(count) * 1000 / double(std::max<qint64>(length.count(), 1)), 'f', 1);
}

} // namespace

void LoadFigures::startRun(Milliseconds at, Milliseconds startLength)
{
    m_runStart = at;
    m_startLength = startLength;
}

void LoadFigures::timeSignUp(Milliseconds took)
{
    m_signUpTimes.push_back(took);
}

void LoadFigures::timeInFlight(Wait wait, Milliseconds due, Milliseconds soFar)
{
    ++m_inFlight;
    // The sample joins the finished ones, so a long open wait raises the percentiles instead of
    // vanishing from them.
    time(wait, due, soFar);
}

int LoadFigures::errorCount() const
{
    return std::accumulate(m_errors.begin(), m_errors.end(), 0,
                           [](int sum, const auto& kind) { return sum + kind.second; });
}

std::size_t LoadFigures::moves() const
{
    // A kind never timed has no entry, and at would throw for it.
    const auto count = [this](Wait wait) { return m_waits.contains(wait) ? m_waits.at(wait).size() : 0; };
    return count(Wait::card) + count(Wait::trump);
}

QString LoadFigures::signUpLine(Milliseconds took) const
{
    return QString("sign-ups in %1 s: %2 made, %3 refused for the server's pace of new accounts, %4 failed; %5")
        .arg(std::chrono::duration_cast<std::chrono::seconds>(took).count())
        .arg(m_signUpTimes.size())
        .arg(m_pacedSignUps)
        .arg(m_failedSignUps)
        .arg(spread("made", m_signUpTimes));
}

QStringList LoadFigures::errorLines() const
{
    QStringList lines{QString("errors %1").arg(errorCount())};
    std::vector<std::pair<QString, int>> kinds(m_errors.begin(), m_errors.end());
    std::ranges::sort(kinds, [](const auto& one, const auto& other) {
        // The counts are compared crosswise for descending order, the names straight, so equal
        // counts come out alphabetically.
        return std::tie(other.second, one.first) < std::tie(one.second, other.first);
    });
    for (const auto& [kind, count] : kinds)
        lines << QString("  %1 %2").arg(count).arg(kind);
    return lines;
}

QStringList LoadFigures::spreads(const QString& name, Wait wait) const
{
    std::vector<Milliseconds> start;
    std::vector<Milliseconds> steady;
    if (m_waits.contains(wait)) {
        for (const auto& sample : m_waits.at(wait))
            (sample.due - m_runStart < m_startLength ? start : steady).push_back(sample.took);
    }
    const auto startSeconds = std::chrono::duration_cast<std::chrono::seconds>(m_startLength).count();
    return {spread(QString("%1 at the start (first %2 s)").arg(name).arg(startSeconds), std::move(start)),
            spread(name + " steady", std::move(steady))};
}

QStringList LoadFigures::lines(Milliseconds length) const
{
    // Answered requests include those answered with an error status, so they can outnumber the
    // timed successes.
    QStringList lines{
        QString("http offered %1 a second, achieved %2 (%3 due, %4 answered); socket messages %5 sent")
            .arg(perSecond(m_dueRequests, length), perSecond(m_answeredRequests, length))
            .arg(m_dueRequests)
            .arg(m_answeredRequests)
            .arg(m_messages),
    };
    lines << errorLines() << spreads("http", Wait::http) << spreads("socket answer", Wait::socket)
          << spreads("card play to its view", Wait::card)
          << QString("  of which %1 is the server's own pacing: it lays a card down that long after its play")
                 .arg(ms(devserver::cardFlightTime))
          << spreads("trump named to its view", Wait::trump)
          << QString("in flight when taken %1, timed at their wait so far").arg(m_inFlight)
          << QString("matches finished %1").arg(m_matches);
    return lines;
}
