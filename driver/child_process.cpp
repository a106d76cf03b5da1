/*
 * Runs other programs with posix_spawn and ends them by signal. The pid of each spawned program
 * goes into a fixed table of atomics until waitpid has collected it, and the signal handler walks
 * that table. running() is both the question and the collecting, so end() and the destructor lean
 * on it, and m_ended records that the pid is spent.
 */
#include "driver/child_process.h"

#include "driver/driver_error.h"
#include "driver/wall_clock.h"

#include <QProcessEnvironment>

#include <array>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Read by the signal handler, so plain atomics of a fixed number rather than a container.
std::array<std::atomic<pid_t>, 64> living{};

// Zero marks a free slot; the exchange claims one in a single step, so the handler sees either
// zero or a whole pid.
void remember(pid_t pid)
{
    for (auto& slot : living) {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, pid))
            return;
    }
}

void forget(pid_t pid)
{
    for (auto& slot : living) {
        // Set afresh for each slot, because a failed exchange writes the value it found into
        // `expected`.
        pid_t expected = pid;
        if (slot.compare_exchange_strong(expected, 0))
            return;
    }
}

// Restricted to atomic loads, kill and _exit, which may be called inside a signal handler.
extern "C" void endEverything(int signal)
{
    for (auto& slot : living)
        if (const pid_t pid = slot.load(); pid > 0)
            kill(pid, SIGTERM);
    // The shell's convention for a death by signal: SIGINT, 2, gives 130.
    _exit(128 + signal);
}

} // namespace

std::unique_ptr<ChildProcess> ChildProcess::start(const QString& program, const Options& options)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    for (auto [name, value] : options.environment.asKeyValueRange()) {
        if (value)
            environment.insert(name, *value);
        else
            environment.remove(name);
    }
    // Owns the bytes that argv and envp point into, so it must outlive the spawn.
    std::vector<QByteArray> texts;
    texts.push_back(program.toLocal8Bit());
    for (const auto& argument : options.arguments)
        texts.push_back(argument.toLocal8Bit());
    // The border between the two: with two arguments it is 3, so texts 0 to 2 go to argv and the
    // rest to envp.
    const auto arguments = texts.size();
    for (const auto& entry : environment.toStringList())
        texts.push_back(entry.toLocal8Bit());
    std::vector<char*> argv;
    std::vector<char*> envp;
    for (size_t i = 0; i < texts.size(); ++i)
        (i < arguments ? argv : envp).push_back(texts[i].data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const auto log = options.log.toLocal8Bit();
    if (!log.isEmpty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    if (options.descriptor3 >= 0)
        posix_spawn_file_actions_adddup2(&actions, options.descriptor3, 3);
    pid_t pid = 0;
    // Returns the error number itself instead of setting errno.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw DriverError("cannot start " + program + ": " + QString::fromLocal8Bit(strerror(failed)));
    remember(pid);
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid));
}

ChildProcess::ChildProcess(pid_t pid)
    : m_pid(pid)
{
}

ChildProcess::~ChildProcess()
{
    end();
}

bool ChildProcess::running()
{
    if (m_ended)
        return false;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == 0)
        return true;
    // Waitpid has collected the child, and the system may give its pid to another process, so it
    // must not be waited for or signalled again.
    m_ended = true;
    forget(m_pid);
    return false;
}

void ChildProcess::end(std::chrono::milliseconds grace)
{
    if (!running())
        return;
    kill(m_pid, SIGTERM);
    const Deadline limit(grace);
    while (running() && !limit.passed())
        pause(20ms);
    if (running()) {
        // SIGKILL cannot be caught or ignored, so the wait after it may block.
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_ended = true;
        forget(m_pid);
    }
}

void ChildProcess::endAllOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, endEverything);
}
