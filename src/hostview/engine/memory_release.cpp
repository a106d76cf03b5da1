#include "hostview/engine/memory_release.h"

#include <QThreadPool>

#include <chrono>

namespace {

// Long enough that an animation's last frame is past, short enough to come before a player's next page.
constexpr std::chrono::milliseconds restBeforeRelease{500};

} // namespace

RestingMemoryRelease::RestingMemoryRelease(QQuickWindow& window)
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(restBeforeRelease);
    QObject::connect(&m_rest, &QTimer::timeout, [] { QThreadPool::globalInstance()->start(releaseFreedMemory); });
    // A frame of a render thread is reported from it, and starts the timer through the interface thread's queue.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &m_rest, qOverload<>(&QTimer::start));
}
