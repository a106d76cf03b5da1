#include "hostview/engine/frame_timeline.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <pthread.h>
#include <utility>

namespace {

qint64 microseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return qint64(time.tv_sec) * 1'000'000 + time.tv_nsec / 1'000;
}

void collectShown(const QQuickItem& item, const QSet<QString>& watched, QSet<QString>& shown)
{
    if (!item.isVisible() || item.opacity() <= 0)
        return;
    if (watched.contains(item.objectName()))
        shown.insert(item.objectName());
    for (const auto* child : item.childItems())
        collectShown(*child, watched, shown);
}

} // namespace

std::unique_ptr<FrameTimeline> FrameTimeline::attachIfAsked(QQuickWindow& window)
{
    const auto path = qgetenv("HOKM_TIMELINE");
    if (path.isEmpty())
        return nullptr;
    std::FILE* file = std::fopen(path.constData(), "a");
    if (!file)
        return nullptr;
    return std::unique_ptr<FrameTimeline>(new FrameTimeline(window, file));
}

FrameTimeline::FrameTimeline(QQuickWindow& window, std::FILE* file)
    : m_window(window)
    , m_file(file)
{
    for (const auto& name : QString::fromUtf8(qgetenv("HOKM_TIMELINE_WATCH")).split(',', Qt::SkipEmptyParts))
        m_watched.insert(name);
    pthread_getcpuclockid(pthread_self(), &m_interfaceClock);
    m_lastInterfaceTime = microseconds(m_interfaceClock);
    // frameSwapped comes from the thread that draws, which may not be the interface thread.
    connect(&window, &QQuickWindow::frameSwapped, this, &FrameTimeline::onFrameSwapped, Qt::DirectConnection);
    connect(&window, &QQuickWindow::frameSwapped, this, &FrameTimeline::afterFrame, Qt::QueuedConnection);
}

FrameTimeline::~FrameTimeline()
{
    std::fclose(m_file);
}

void FrameTimeline::onFrameSwapped()
{
    const auto now = microseconds(CLOCK_REALTIME);
    const auto interfaceTime = microseconds(m_interfaceClock);
    const auto spent = interfaceTime - std::exchange(m_lastInterfaceTime, interfaceTime) - m_ownTime.exchange(0);
    write("frame " + QByteArray::number(now) + ' ' + QByteArray::number(spent));
    m_lastFrameTime = now;
}

void FrameTimeline::afterFrame()
{
    // Whatever was asked for, the renderer is the one that drew the frame.
    if (!std::exchange(m_rendererNamed, true)) {
        const bool software = m_window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        write(QByteArray("renderer ") + (software ? "software" : "gpu"));
    }
    if (m_watched.isEmpty())
        return;
    const auto started = microseconds(m_interfaceClock);
    QSet<QString> shown;
    collectShown(*m_window.contentItem(), m_watched, shown);
    const auto stamp = ' ' + QByteArray::number(m_lastFrameTime);
    for (const auto& name : shown - m_shown)
        write("shown " + name.toUtf8() + stamp);
    for (const auto& name : m_shown - shown)
        write("hidden " + name.toUtf8() + stamp);
    m_shown = std::move(shown);
    m_ownTime += microseconds(m_interfaceClock) - started;
}

void FrameTimeline::write(const QByteArray& line)
{
    const QMutexLocker lock(&m_writing);
    std::fputs((line + '\n').constData(), m_file);
    std::fflush(m_file);
}
