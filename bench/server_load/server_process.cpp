/*
 * Runs the server binary as a child process and turns its console output into a port that can be
 * awaited. `start()` leaves a completer in `m_listening`, and the line naming the port, the end of
 * the process or a failed launch settles it. Each of these takes the completer out before
 * completing it, so a later signal finds nothing left to settle.
 */
#include "server_process.h"

#include "core/async/waiting.h"

#include <QRegularExpression>

namespace {

constexpr auto startDeadline = 20s;
constexpr int stopPatienceMs = 5000;

} // namespace

ServerProcess::ServerProcess(QString binary)
    : m_binary(std::move(binary))
{
    // Its complaints reach the console as they come; what it prints for players is read and dropped.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readOutput(); });
    QObject::connect(&m_process, &QProcess::finished, [this] {
        if (const auto waiting = std::exchange(m_listening, std::nullopt))
            waiting->complete(std::nullopt);
    });
    // A program that could not be launched never emits `finished`, so this is what spares
    // `start()` the whole deadline. Other errors are passed over here: a crash also emits
    // `finished`.
    QObject::connect(&m_process, &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        if (const auto waiting = std::exchange(m_listening, std::nullopt))
            waiting->complete(std::nullopt);
    });
}

ServerProcess::~ServerProcess()
{
    stop();
}

Task<std::optional<quint16>> ServerProcess::start()
{
    if (!m_folder.isValid())
        co_return std::nullopt;
    // Set before the process starts, so that a failure signalled during the launch already finds a
    // completer.
    m_listening.emplace();
    const auto listening = m_listening->task();
    m_process.start(m_binary, {"--port", "0", "--state", m_folder.filePath("state.sqlite")});
    const auto port = co_await withTimeout(listening, startDeadline);
    // Two layers of optional fall together here: no answer within the deadline, and an answer that
    // there is no port.
    co_return port.value_or(std::nullopt);
}

QString ServerProcess::ending() const
{
    if (m_process.state() != QProcess::NotRunning)
        return {};
    if (m_process.exitStatus() == QProcess::CrashExit)
        return "crashed";
    return QString("exited with status %1").arg(m_process.exitCode());
}

void ServerProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(stopPatienceMs)) {
        // Blocks again after the kill, so that the process has gone before `m_process` and then
        // its folder are destroyed.
        m_process.kill();
        m_process.waitForFinished(stopPatienceMs);
    }
}

void ServerProcess::readOutput()
{
    m_output += m_process.readAllStandardOutput();
    // With nobody waiting for the port, output is still drained but not kept.
    if (!m_listening) {
        m_output.clear();
        return;
    }
    static const QRegularExpression listening(R"(Listening on http://127\.0\.0\.1:(\d+))");
    if (const auto found = listening.match(QString::fromUtf8(m_output)); found.hasMatch()) {
        std::exchange(m_listening, std::nullopt)->complete(found.captured(1).toUShort());
        m_output.clear();
    }
}
