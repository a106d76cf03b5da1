// hokm_simulate N [SEED]: plays N matches, each in a child process, and reports what went wrong.
#include "core/async/waiting.h"
#include "core/data/json.h"
#include "simulation/simulated_match.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <iostream>
#include <numeric>

namespace {

constexpr auto childOption = "--match";
constexpr auto childTimeout = 5min;

void print(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

// In the child.
void playAndReport(quint32 seed)
{
    const auto story = simulateMatch(seed);
    // The child's standard output must hold this one JSON object and nothing else, because the
    // parent parses all of it.
    print(encodeJson(QJsonObject{{"outcome", story.outcome},
                                 {"faults", story.faults},
                                 {"table_drops", story.tableDrops},
                                 {"comparisons", story.comparisons},
                                 {"failures", story.failures.join("\n  ")}}));
}

Json reportOf(QProcess& child)
{
    // A valid report is not enough: a child that prints one and then crashes on its way out counts
    // as crashed.
    const bool exited = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (const auto report = Json::parse(child.readAllStandardOutput()); report && exited)
        return *report;
    return QJsonObject{{"outcome", "crashed"},
                       {"failures", "crashed or hung:\n" + QString(child.readAllStandardError().right(6000))}};
}

Task<Json> playInChild(quint32 seed)
{
    QProcess child;
    const Completer<> ended;
    // Connected before start(), and to stateChanged rather than finished, which is not emitted
    // when a process fails to start.
    QObject::connect(&child, &QProcess::stateChanged, [ended](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning)
            ended.complete();
    });
    // A kill also ends in NotRunning, so a hung child wakes the same wait and is reported as
    // crashed.
    const auto patience = Clock::schedule(childTimeout, [&child] { child.kill(); });
    child.start(QCoreApplication::applicationFilePath(), {childOption, QString::number(seed)});
    co_await ended.task();
    co_return reportOf(child);
}

class Tally {
public:
    void add(quint32 seed, const Json& report)
    {
        ++m_matches;
        ++m_outcomes[report["outcome"].text()];
        // The report of a crash has no numbers, so it adds 0 here but still counts as a match and
        // an outcome.
        m_faults += report["faults"].valueOr(0);
        m_tableDrops += report["table_drops"].valueOr(0);
        m_comparisons += report["comparisons"].valueOr(0);
        if (const auto failures = report["failures"].text(); !failures.isEmpty()) {
            // Counts failed matches, not single failures: a report with three joined lines adds 1.
            ++m_failures;
            print(QString("seed %1: %2").arg(seed).arg(failures));
        }
    }

    bool printSummary() const
    {
        print(QString("matches %1").arg(m_matches));
        for (const auto& [outcome, count] : m_outcomes)
            print(QString("  %1 %2").arg(outcome).arg(count));
        print(QString("comparisons at rest %1\nfaults %2\nwhole tables dropped %3\nfailures %4")
                  .arg(m_comparisons)
                  .arg(m_faults)
                  .arg(m_tableDrops)
                  .arg(m_failures));
        return m_failures == 0;
    }

private:
    std::map<QString, int> m_outcomes;
    int m_matches = 0;
    int m_faults = 0;
    int m_tableDrops = 0;
    int m_comparisons = 0;
    int m_failures = 0;
};

// The workers share one thread, and nothing suspends between front() and pop_front(), so no seed
// is handed out twice.
Task<> playRemaining(std::deque<quint32>& seeds, Tally& tally)
{
    while (!seeds.empty()) {
        const auto seed = seeds.front();
        seeds.pop_front();
        tally.add(seed, co_await playInChild(seed));
    }
}

bool playBatch(quint32 count, quint32 firstSeed)
{
    std::deque<quint32> seeds(count);
    // For a count of 3 and a firstSeed of 7 the seeds are 7, 8 and 9.
    std::iota(seeds.begin(), seeds.end(), firstSeed);
    Tally tally;
    std::vector<Task<>> workers;
    // Each worker runs one child at a time, which limits the processes to the number of threads.
    // Workers that find the deque empty just finish.
    std::generate_n(std::back_inserter(workers), QThread::idealThreadCount(),
                    [&] { return playRemaining(seeds, tally); });

    // The workers hold seeds and tally by reference, so this function must not return before the
    // batch is done. Processing events lets the children's signals arrive meanwhile.
    const auto batch = whenAll(std::move(workers));
    while (!batch.isDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    batch.result();
    return tally.printSummary();
}

// Plays in this process and prints the story's lines, which a child's report leaves out.
bool playAndTell(quint32 seed)
{
    const auto story = simulateMatch(seed);
    print(story.lines.join('\n'));
    print(QString("seed %1: %2\nfaults %3\nfailures %4")
              .arg(seed)
              .arg(story.outcome)
              .arg(story.faults)
              .arg(story.failures.size()));
    return story.failures.isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const auto arguments = QCoreApplication::arguments();
    bool hasSeed = false;
    const auto seed = arguments.value(2, "1").toUInt(&hasSeed);
    // Comes before the check of the count, since the option is no number and would read as 0.
    if (arguments.value(1) == childOption) {
        playAndReport(seed);
        // Stays 0 even when the match had failures: they travel in the report, and reportOf()
        // takes any other code for a crash.
        return 0;
    }

    const auto count = arguments.value(1).toUInt();
    if (count == 0 || !hasSeed) {
        std::cerr << "usage: hokm_simulate N [SEED]\n";
        return 2;
    }
    return (count == 1 ? playAndTell(seed) : playBatch(count, seed)) ? 0 : 1;
}
