// What a measuring run learns of a window, written to the file that HOKM_TIMELINE names as JSON lines, whose schema
// docs/scene-record.md gives: each frame drawn, with the interface thread's processor time since the one before; the
// frames on which a watched item appears or goes; and where a click reaches each item of a watched name, whenever that
// moves. After the first frame it names the renderer that drew it.
// Without the variable nothing is measured. scripts/bench reads it, and its reference programs write it too.
#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QRectF>
#include <QSet>

#include <atomic>
#include <cstdio>
#include <ctime>

class QJsonObject;
class QQuickItem;
class QQuickWindow;

class FrameTimeline final : public QObject {
public:
    // Null unless HOKM_TIMELINE is set. HOKM_TIMELINE_WATCH lists the objectNames to watch for, with commas.
    static std::unique_ptr<FrameTimeline> attachIfAsked(QQuickWindow& window);
    ~FrameTimeline() override;

    // The version of the timeline's schema, which every line carries.
    static constexpr int recordVersion = 1;

private:
    // The items of one watched name that are shown, in drawing order, and where each is in the scene.
    struct Row {
        QList<const QQuickItem*> items;
        QList<QRectF> areas;
    };

    FrameTimeline(QQuickWindow& window, std::FILE* file);

    void onFrameSwapped(); // on the thread that draws
    void afterFrame(); // on the interface thread
    void collect(const QQuickItem& item, QHash<QString, Row>& shown) const;
    void write(QJsonObject line);

    QQuickWindow& m_window;
    std::FILE* m_file;
    QMutex m_writing;
    clockid_t m_interfaceClock{};
    qint64 m_lastInterfaceTime = 0;
    std::atomic<qint64> m_ownTime = 0; // of the interface thread spent watching, which no frame is charged with
    std::atomic<qint64> m_lastFrameTime = 0;
    QSet<QString> m_watched;
    // Where the items of each watched name that is shown were on the last frame, so that their grips are written only
    // when they move.
    QHash<QString, QList<QRectF>> m_shown;
    bool m_rendererNamed = false;
};
