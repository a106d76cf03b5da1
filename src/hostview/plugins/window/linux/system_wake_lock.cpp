/*
 * Asks the desktop's screen saver over the session bus not to start, and remembers a request that
 * was sent so that later calls do not repeat it.
 */
#include "hostview/plugins/window/system_wake_lock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

namespace {

// The screen saver stays inhibited until the process leaves the session bus.
class ScreenSaverInhibitor final : public WakeLock {
public:
    void keepDisplayOn() override
    {
        if (m_requested)
            return;
        auto inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                      "org.freedesktop.ScreenSaver", "Inhibit");
        inhibit << QCoreApplication::applicationName() << "A game is being played";
        // The message is sent without waiting for a reply. If it cannot be sent, m_requested stays
        // false and the next call tries again.
        m_requested = QDBusConnection::sessionBus().send(inhibit);
    }

private:
    bool m_requested = false;
};

} // namespace

std::unique_ptr<WakeLock> makeSystemWakeLock()
{
    return std::make_unique<ScreenSaverInhibitor>();
}
