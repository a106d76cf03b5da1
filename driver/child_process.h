// A program that the driver starts and ends by its process id, its output appended to a file of its own.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <sys/types.h>

class ChildProcess {
public:
    struct Options {
        QStringList arguments;
        // Set, or with no value, removed from what the driver itself was given.
        QMap<QString, std::optional<QString>> environment;
        QString log; // standard output and error, appended; none when empty
        int descriptor3 = -1; // handed on as the program's descriptor 3, as Xvfb -displayfd wants
    };

    // Throws DriverError when the program cannot be started.
    static std::unique_ptr<ChildProcess> start(const QString& program, const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return m_pid; }
    bool running();
    // Asks it to end, and makes it once the grace has passed.
    void end(std::chrono::milliseconds grace = std::chrono::seconds(10));

    // On an interrupt or a termination every program still running is asked to end before the driver goes, as no
    // destructor runs then.
    static void endAllOnSignals();

private:
    explicit ChildProcess(pid_t pid);

    pid_t m_pid;
    bool m_ended = false;
};
