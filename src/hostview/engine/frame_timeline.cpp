/*
 * Writes a timeline of the window's frames, driven by two handlers on the same frameSwapped
 * signal. The direct one runs on the drawing thread and records the frame at once; the queued one
 * runs later on the interface thread, where it walks the scene and records what changed among the
 * watched items. The time that this walk costs is passed back through an atomic, so that a later
 * frame can leave it out.
 */
#include "hostview/engine/frame_timeline.h"

#include "hostview/engine/item_grips.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

} // namespace

std::unique_ptr<FrameTimeline> FrameTimeline::attachIfAsked(QQuickWindow& window)
{
    const auto path = qgetenv("HOKM_TIMELINE");
    if (path.isEmpty())
        return nullptr;
    // Opened for appending, so lines already in the file are kept.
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
    // Takes the processor clock of the constructing thread, which must therefore be the interface
    // thread. The drawing thread can read that clock through its id.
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
    // If the interface clock went from 10000 to 14000 and 1500 of that was watching, the frame is
    // charged 2500 microseconds. Both exchanges reset their value, so no time is counted twice.
    const auto spent = interfaceTime - std::exchange(m_lastInterfaceTime, interfaceTime) - m_ownTime.exchange(0);
    write({{"record", "frame"}, {"time", now}, {"spent", spent}});
    m_lastFrameTime = now;
}

void FrameTimeline::afterFrame()
{
    // Whatever was asked for, the renderer is the one that drew the frame.
    if (!std::exchange(m_rendererNamed, true)) {
        const bool software = m_window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        write({{"record", "renderer"}, {"name", software ? "software" : "gpu"}});
    }
    if (m_watched.isEmpty())
        return;
    const auto started = microseconds(m_interfaceClock);
    QHash<QString, Row> shown;
    collect(*m_window.contentItem(), shown);
    // Read once, so that all records of this pass carry the same time even if another frame is
    // swapped meanwhile.
    const qint64 time = m_lastFrameTime;
    QHash<QString, QList<QRectF>> areas;
    for (const auto& [name, row] : shown.asKeyValueRange()) {
        const auto before = m_shown.constFind(name);
        if (before == m_shown.cend())
            write({{"record", "shown"}, {"name", name}, {"time", time}});
        // A row that is where it was has the grips it had: only what moved, grew or changed its number is asked again.
        if (before == m_shown.cend() || *before != row.areas) {
            QJsonArray grips;
            for (const auto grip : gripsOf(row.items))
                grips.append(QJsonObject{{"x", qRound(grip.x())}, {"y", qRound(grip.y())}});
            write({{"record", "grips"}, {"name", name}, {"time", time}, {"grips", grips}});
        }
        areas.insert(name, row.areas);
    }
    for (const auto& name : m_shown.keys()) {
        if (!shown.contains(name))
            write({{"record", "hidden"}, {"name", name}, {"time", time}});
    }
    // Replaced only now, because both loops above compare against the previous frame's rows.
    m_shown = std::move(areas);
    m_ownTime += microseconds(m_interfaceClock) - started;
}

void FrameTimeline::collect(const QQuickItem& item, QHash<QString, Row>& shown) const
{
    // Leaves out the whole subtree, so an opaque child of a hidden or fully transparent item does
    // not count as shown.
    if (!item.isVisible() || item.opacity() <= 0)
        return;
    if (m_watched.contains(item.objectName())) {
        auto& row = shown[item.objectName()];
        row.items.append(&item);
        row.areas.append(item.mapRectToScene(QRectF(QPointF(), item.size())));
    }
    for (const auto* child : inDrawingOrder(item))
        collect(*child, shown);
}

void FrameTimeline::write(QJsonObject line)
{
    line["version"] = recordVersion;
    const auto text = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    // Both threads write here; the lock keeps their lines whole, and the flush lets a reader see
    // each line as soon as it is written.
    const QMutexLocker lock(&m_writing);
    std::fputs(text.constData(), m_file);
    std::fflush(m_file);
}
