#include "hostview/engine/memory_release.h"

#include "hostview/engine/freed_memory.h"

#include <QThreadPool>

#include <chrono>

namespace {

// Long enough that an animation's last frame is past, short enough to come before a player's next page.
constexpr std::chrono::milliseconds restBeforeRelease{500};
// A page that slides in or out draws a dozen frames or more.
constexpr int framesWorthARelease = 10;

} // namespace

RestingMemoryRelease::RestingMemoryRelease(QQuickWindow& window)
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(restBeforeRelease);
    QObject::connect(&m_rest, &QTimer::timeout, [this] {
        if (std::exchange(m_framesSinceRelease, 0) >= framesWorthARelease)
            QThreadPool::globalInstance()->start(releaseFreedMemory);
    });
    // A frame of a render thread is reported from it, and reaches the timer through the interface thread's queue.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &m_rest, [this] {
        ++m_framesSinceRelease;
        m_rest.start();
    });
}
