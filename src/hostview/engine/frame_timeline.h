// What a measuring run learns of a window, written to the file that HOKM_TIMELINE names: each frame drawn, with the
// interface thread's processor time since the one before, and the frames on which a watched item appears or goes.
// After the first frame it names the renderer that drew it.
// Without the variable nothing is measured. scripts/bench reads it, and its reference programs write it too.
#pragma once

#include <QMutex>
#include <QObject>
#include <QSet>

#include <atomic>
#include <cstdio>
#include <ctime>

class QQuickWindow;

class FrameTimeline final : public QObject {
public:
    // Null unless HOKM_TIMELINE is set. HOKM_TIMELINE_WATCH lists the objectNames to watch for, with commas.
    static std::unique_ptr<FrameTimeline> attachIfAsked(QQuickWindow& window);
    ~FrameTimeline() override;

private:
    FrameTimeline(QQuickWindow& window, std::FILE* file);

    void onFrameSwapped(); // on the thread that draws
    void afterFrame(); // on the interface thread
    void write(const QByteArray& line);

    QQuickWindow& m_window;
    std::FILE* m_file;
    QMutex m_writing;
    clockid_t m_interfaceClock{};
    qint64 m_lastInterfaceTime = 0;
    std::atomic<qint64> m_ownTime = 0; // of the interface thread spent watching, which no frame is charged with
    std::atomic<qint64> m_lastFrameTime = 0;
    QSet<QString> m_watched;
    QSet<QString> m_shown;
    bool m_rendererNamed = false;
};
