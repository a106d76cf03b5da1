#include "load_run.h"

#include "core/async/waiting.h"
#include "load_player.h"
#include "schedule.h"
#include "server_process.h"

#include <QFile>
#include <QRandomGenerator>

#include <cstdio>
#include <deque>
#include <sys/resource.h>

namespace {

// Players begin a second or so apart in a crowd, as they do when a lot of them come back at one time.
constexpr auto spreadOfStarts = 5s;
// The start of the run, whose waits are printed apart: the players begin, and their first rounds' requests follow.
constexpr auto startLength = 2 * spreadOfStarts;
// Sign-ups go a few at a time, each lane's tries a quarter of a second apart: the server makes only so many accounts a
// second for everyone together, and refuses the rest to be asked again. The lanes take turns, so that the tries come
// evenly spaced.
constexpr int signUpLanes = 4;
constexpr auto signUpSpacing = 250ms;
// A player refused for the pace this long is refused for good.
constexpr auto longestPacing = 60s;
// A ranked match of the beginners' level takes a minute and a half or more at the server's pace, and its first move is
// asked for some 15 s after the table is sought: a run shorter than a match is judged by its moves.
constexpr auto shortestMatch = 100s;
constexpr auto watchPeriod = 1s;
// Long enough for what the drop sets going in the server to have run.
constexpr auto settleAfterDrop = 2s;

void print(const QString& line)
{
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

// What else the machine was doing: the figures of one run are comparable only with those of another under a like load.
QString machineLoad()
{
    QFile file("/proc/loadavg");
    return file.open(QFile::ReadOnly) ? QString::fromLatin1(file.readLine()).section(QLatin1Char(' '), 0, 2)
                                      : QString("unknown");
}

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

QString seconds(Milliseconds time)
{
    return QString::number(std::chrono::duration_cast<std::chrono::seconds>(time).count()) + " s";
}

struct SignUps {
    LoadFigures& figures;
    // The players yet to be made, in line, each with the moment of its first try once it has had one.
    std::deque<std::pair<LoadPlayer*, std::optional<Milliseconds>>> line;
    bool hasFailed = false;
};

// Tries, on the lane's schedule, to sign up the player first in line. One refused for the pace goes back to the head of
// the line for whichever lane tries next, since the lane whose try first meets the server's room for another account
// may be the same one each time: a player held by one lane could be refused for ever.
Task<> signUpLane(SignUps& signUps, int lane)
{
    Schedule tries(signUpSpacing);
    tries.restart(signUpSpacing * lane / signUpLanes);
    while (!signUps.line.empty() && !signUps.hasFailed) {
        const auto due = co_await tries.next();
        if (signUps.line.empty() || signUps.hasFailed)
            break;
        auto [player, firstTry] = signUps.line.front();
        signUps.line.pop_front();
        if (!firstTry)
            firstTry = due;
        const auto outcome = co_await player->signUp(due);
        if (outcome == LoadPlayer::SignUp::paced && Clock::elapsed() - *firstTry < longestPacing) {
            signUps.line.emplace_front(player, firstTry);
            continue;
        }
        if (outcome == LoadPlayer::SignUp::paced)
            signUps.figures.countError("sign-up refused for the pace for " + seconds(longestPacing));
        signUps.hasFailed |= outcome != LoadPlayer::SignUp::made;
    }
}

// Asks /healthcheck once a second from the server's start to the run's end, so that a server that stops answering at
// any moment fails the run, however few players have a request out then.
class AnswerWatch : public Owner {
public:
    explicit AnswerWatch(quint16 port)
        : m_link(port)
        , m_schedule(watchPeriod)
    {
        keepAsking();
    }

    // When and how the server first failed to answer.
    const std::optional<QString>& silence() const { return m_silence; }
    // From when an ask was due to its answer, or to its failure.
    Milliseconds longestWait() const { return m_longestWait; }

private:
    Task<> keepAsking();

    HttpLink m_link;
    Schedule m_schedule;
    const Milliseconds m_start = Clock::elapsed();
    std::optional<QString> m_silence;
    Milliseconds m_longestWait{};
};

Task<> AnswerWatch::keepAsking()
{
    m_schedule.restart();
    while (true) {
        const auto due = co_await m_schedule.next();
        const auto answer = co_await m_link.send({.path = "/healthcheck"});
        m_longestWait = std::max(m_longestWait, Clock::elapsed() - due);
        if (answer.isSuccess() || m_silence)
            continue;
        const auto how = answer.failure == HttpAnswer::Failure::timedOut ? QString("no answer within 10 s")
            : answer.failure == HttpAnswer::Failure::none                ? QString("HTTP %1").arg(answer.status)
                                                                         : QString("its connection failed");
        m_silence = QString("%1 after the server's start, /healthcheck: %2").arg(seconds(due - m_start), how);
    }
}

// What fails the run, of what it counted before the drop.
QStringList faultsOf(const LoadFigures& figures, Milliseconds length)
{
    QStringList faults;
    if (figures.errorCount() > 0)
        faults << QString("%1 %2").arg(figures.errorCount()).arg(figures.errorCount() == 1 ? "error" : "errors");
    if (length >= shortestMatch && figures.matches() == 0)
        faults << "no match ended";
    if (length < shortestMatch && figures.moves() == 0)
        faults << "no move was made, in a run too short for a match to end";
    return faults;
}

Task<bool> answersHealthCheck(quint16 port)
{
    HttpLink link(port);
    const auto answer = co_await link.send({.path = "/healthcheck"});
    co_return answer.isSuccess();
}

} // namespace

Task<bool> runLoad(LoadOptions options)
{
    std::optional<ServerProcess> server;
    if (!options.serverBinary.isEmpty()) {
        server.emplace(options.serverBinary);
        const auto port = co_await server->start();
        if (!port) {
            print("the server did not start: " + options.serverBinary);
            co_return false;
        }
        options.port = *port;
        print(QString("server %1 on port %2").arg(options.serverBinary).arg(*port));
    }
    if (!co_await answersHealthCheck(options.port)) {
        print(QString("no server answers on 127.0.0.1:%1").arg(options.port));
        co_return false;
    }

    AnswerWatch watch(options.port);
    const LoadTarget target{.port = options.port,
                            .clientKey = options.clientKey,
                            .runName = QString::number(QRandomGenerator::system()->generate64(), 36)};
    LoadFigures figures;
    std::vector<std::unique_ptr<LoadPlayer>> players;
    for (int number = 0; number < options.players; ++number)
        players.push_back(std::make_unique<LoadPlayer>(target, figures, number));

    const auto signUpStart = Clock::elapsed();
    SignUps signUps{.figures = figures};
    for (const auto& player : players)
        signUps.line.emplace_back(player.get(), std::nullopt);
    std::vector<Task<>> lanes;
    for (int lane = 0; lane < signUpLanes; ++lane)
        lanes.push_back(signUpLane(signUps, lane));
    co_await whenAll(std::move(lanes));
    print(figures.signUpLine(Clock::elapsed() - signUpStart));
    if (signUps.hasFailed) {
        for (const auto& line : figures.errorLines())
            print(line);
        print("the run fails: a sign-up failed");
        co_return false;
    }

    print(QString("%1 players for %2 s; machine load average %3")
              .arg(options.players)
              .arg(options.length.count() / 1000)
              .arg(machineLoad()));
    const auto processorAtStart = processorSeconds();
    figures.startRun(Clock::elapsed(), startLength);
    for (int number = 0; number < options.players; ++number)
        players[number]->play(spreadOfStarts * number / options.players);
    co_await sleepFor(options.length);
    // Taken before the drop, whose own closes are none of the run's errors.
    for (const auto& player : players)
        player->countInFlight();
    const auto lines = figures.lines(options.length);
    auto faults = faultsOf(figures, options.length);
    const auto processorUsed = processorSeconds() - processorAtStart;

    for (std::size_t number = 0; number < players.size(); ++number)
        players[number]->drop(number % 2 == 0 ? LoadPlayer::Drop::withCloseFrame : LoadPlayer::Drop::withoutCloseFrame);
    for (const auto& line : lines)
        print(line);
    print(QString("/healthcheck asked once a second from the server's start: longest wait %1 ms")
              .arg(watch.longestWait().count()));
    print(QString("load program processor time %1 s over %2 s")
              .arg(processorUsed, 0, 'f', 1)
              .arg(options.length.count() / 1000));

    co_await sleepFor(settleAfterDrop);
    const bool answers = co_await answersHealthCheck(options.port);
    const auto ending = server ? server->ending() : QString();
    print(answers ? QString("after all players dropped together the server answers /healthcheck")
                  : "after all players dropped together the server does not answer /healthcheck"
                  + (ending.isEmpty() ? QString() : ": it " + ending));
    if (!answers)
        faults << "the server does not answer after the drop";
    if (watch.silence())
        faults << "the server stopped answering: " + *watch.silence();
    for (const auto& fault : faults)
        print("the run fails: " + fault);
    co_return faults.isEmpty();
}
