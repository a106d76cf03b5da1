/*
 * Registers one plug-in with a window and channels of its own, and polls a condition while events
 * are processed.
 */
#include "plugins/plugin_host.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

using namespace std::chrono_literals;

PluginHost::PluginHost(void (*registerPlugin)(HostviewRegistrar*))
{
    QCoreApplication::addLibraryPath(HOKM_DIST_DIR);
    HostviewRegistrar registrar{channels, window};
    registerPlugin(&registrar);
}

bool spinUntil(const std::function<bool()>& condition)
{
    // The condition is tried before the deadline, so one that already holds succeeds at once.
    for (const QDeadlineTimer deadline(60s); !condition(); QThread::msleep(2)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}
