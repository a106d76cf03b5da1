#include "load_run.h"

#include "core/async/waiting.h"
#include "load_player.h"
#include "server_process.h"

#include <QFile>
#include <QRandomGenerator>

#include <cstdio>
#include <sys/resource.h>

namespace {

// Players begin a second or so apart in a crowd, as they do when a lot of them come back at one time.
constexpr auto spreadOfStarts = 5s;
// Sign-ups go a few at a time: the server makes only so many accounts a second for everyone together.
constexpr int signUpLanes = 4;
constexpr auto pauseAfterPacedSignUp = 250ms;
constexpr int mostFailedSignUps = 20;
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

struct SignUps {
    std::vector<std::unique_ptr<LoadPlayer>>& players;
    std::size_t next = 0;
    int paced = 0;
    int failed = 0;
};

Task<> signUpLane(SignUps& signUps)
{
    while (signUps.next < signUps.players.size() && signUps.failed < mostFailedSignUps) {
        auto& player = *signUps.players[signUps.next++];
        auto outcome = co_await player.signUp();
        for (; outcome == LoadPlayer::SignUp::paced; outcome = co_await player.signUp()) {
            ++signUps.paced;
            co_await sleepFor(pauseAfterPacedSignUp);
        }
        signUps.failed += outcome == LoadPlayer::SignUp::failed ? 1 : 0;
    }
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

    const LoadTarget target{.port = options.port,
                            .clientKey = options.clientKey,
                            .runName = QString::number(QRandomGenerator::system()->generate64(), 36)};
    LoadFigures figures;
    std::vector<std::unique_ptr<LoadPlayer>> players;
    for (int number = 0; number < options.players; ++number)
        players.push_back(std::make_unique<LoadPlayer>(target, figures, number));

    const auto signUpStart = Clock::elapsed();
    SignUps signUps{.players = players};
    std::vector<Task<>> lanes;
    for (int lane = 0; lane < signUpLanes; ++lane)
        lanes.push_back(signUpLane(signUps));
    co_await whenAll(std::move(lanes));
    print(QString("signed up %1 guests in %2 s, %3 refused for the server's pace of new accounts, %4 failed")
              .arg(options.players - signUps.failed)
              .arg(std::chrono::duration_cast<std::chrono::seconds>(Clock::elapsed() - signUpStart).count())
              .arg(signUps.paced)
              .arg(signUps.failed));
    if (signUps.failed >= mostFailedSignUps)
        co_return false;

    print(QString("%1 players for %2 s; machine load average %3")
              .arg(options.players)
              .arg(options.length.count() / 1000)
              .arg(machineLoad()));
    const auto processorAtStart = processorSeconds();
    for (int number = 0; number < options.players; ++number)
        players[number]->play(spreadOfStarts * number / options.players);
    co_await sleepFor(options.length);
    // Taken before the drop, whose own closes are none of the run's errors.
    const auto lines = figures.lines();
    const auto processorUsed = processorSeconds() - processorAtStart;

    for (std::size_t number = 0; number < players.size(); ++number)
        players[number]->drop(number % 2 == 0 ? LoadPlayer::Drop::withCloseFrame : LoadPlayer::Drop::withoutCloseFrame);
    for (const auto& line : lines)
        print(line);
    print(QString("load program processor time %1 s over %2 s")
              .arg(processorUsed, 0, 'f', 1)
              .arg(options.length.count() / 1000));

    co_await sleepFor(settleAfterDrop);
    const bool answers = co_await answersHealthCheck(options.port);
    const auto ending = server ? server->ending() : QString();
    print(answers ? QString("after all players dropped together the server answers /healthcheck")
                  : "after all players dropped together the server does not answer /healthcheck"
                  + (ending.isEmpty() ? QString() : ": it " + ending));
    co_return answers;
}
