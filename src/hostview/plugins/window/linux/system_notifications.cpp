/*
 * Keeps one scheduled notification by handing it to the user's systemd as a timer that runs
 * notify-send, so it does not need the client to be running when it fires. Scheduling stops the
 * previous timer first, and both commands go through a queue that a single QProcess works off in
 * order.
 */
#include "hostview/plugins/window/system_notifications.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <deque>

namespace {

const QString unit = "veltorane-hokm-engagement";

bool hasUserTimers()
{
    return QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/systemd/private")
        && !QStandardPaths::findExecutable("systemd-run").isEmpty()
        && !QStandardPaths::findExecutable("notify-send").isEmpty();
}

// A transient timer of the user's systemd, which lasts until it fires or the user logs out.
class SystemdNotifications final : public LocalNotifications {
public:
    SystemdNotifications()
    {
        QObject::connect(&m_process, &QProcess::finished, [this] { runNext(); });
    }

    // Destroying a QProcess kills a running command, and its finished signal must not start the
    // next one on an object being torn down.
    ~SystemdNotifications() override { m_process.disconnect(); }

    bool schedule(const ScheduledNotification& notification) override
    {
        if (!hasUserTimers())
            return false;
        cancel();
        // The time is given in UTC, so 20:30 at UTC+2 becomes 18:30:00 UTC. The second "--" ends
        // notify-send's options, so a title beginning with a dash stays text.
        run({"systemd-run", "--user", "--collect", "--unit=" + unit, "--timer-property=RemainAfterElapse=no",
             "--on-calendar=" + notification.time.toUTC().toString("yyyy-MM-dd HH:mm:ss 'UTC'"), "--", "notify-send",
             "--app-name=" + notification.title, "--", notification.title, notification.text});
        return true;
    }

    void cancel() override
    {
        if (hasUserTimers())
            run({"systemctl", "--user", "stop", unit + ".timer"});
    }

private:
    // One at a time, since the old timer must be gone before its name is used again.
    void run(QStringList command)
    {
        m_commands.push_back(std::move(command));
        runNext();
    }

    // Called for a new command and again when one finishes. Stopping a timer that does not exist
    // fails, but the process still finishes and the queue moves on.
    void runNext()
    {
        if (m_commands.empty() || m_process.state() != QProcess::NotRunning)
            return;
        const auto command = std::move(m_commands.front());
        m_commands.pop_front();
        m_process.start(command.first(), command.sliced(1));
    }

    std::deque<QStringList> m_commands;
    QProcess m_process;
};

} // namespace

std::unique_ptr<LocalNotifications> makeSystemNotifications()
{
    return std::make_unique<SystemdNotifications>();
}
