// A server binary started for one load run: on a free loopback port, with a fresh state file in a folder of its own
// that goes with it. Only this process is ever stopped.
#pragma once

#include "core/async/completer.h"

#include <QProcess>
#include <QTemporaryDir>

class ServerProcess {
public:
    explicit ServerProcess(QString binary);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    // The port it listens on; nothing when it did not start.
    Task<std::optional<quint16>> start();
    // How it ended, when it has; empty while it runs.
    QString ending() const;
    // Asks it to stop, and kills it if it has not within a few seconds.
    void stop();

private:
    void readOutput();

    QString m_binary;
    QTemporaryDir m_folder;
    QProcess m_process;
    QByteArray m_output;
    std::optional<Completer<std::optional<quint16>>> m_listening;
};
