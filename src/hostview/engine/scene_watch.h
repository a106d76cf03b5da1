// What a player sees of the window, asked of the scene after every frame, for scripts/watch. With HOKM_WATCH naming a
// folder, it writes there three records of JSON lines, whose schema docs/scene-record.md gives: `state`, the frame's
// time and a line for each named item on screen: its name, its rectangle in the window, a point of it that a click
// reaches, whether it takes clicks, what covers that point, its flags and its text. `events`, a line for each fault it
// finds: a picture of a page not painted in time, text of ours elided, running out of its box or cut by a clip, text
// drawn mirrored, a piece not painted in time or laid out at no size, and whatever the client's judge finds amiss, the
// texts that a claimed item covers among it; a fault names the frame's
// time and the item, and a picture of the window taken then. And `names`, each name the first time it is seen. Which
// items are pieces, and what else is amiss, the client says through its SceneJudge, if it registered one. Without the
// variable nothing is watched. A lateness is charged to the program less the time that the machine kept its threads
// queued for a processor; one whose share was the machine's too much to tell is written to `events` as unjudged, not
// as a fault.
#pragma once

#include "core/platform/scene_judge.h"
#include "hostview/engine/machine_wait.h"

#include <QHash>
#include <QObject>
#include <QPolygonF>
#include <QRectF>
#include <QSet>

#include <chrono>
#include <cstdio>
#include <memory>

class QQuickItem;
class QQuickWindow;

class SceneWatch final : public QObject {
public:
    // The judge is looked for on every frame, since the client registers it after the window is made. What the machine
    // kept the program waiting is read from `machineWait`, this process's own count unless another is given.
    static std::unique_ptr<SceneWatch> attachIfAsked(QQuickWindow& window, PlatformChannels& channels,
                                                     MachineWait::Source machineWait = {});
    ~SceneWatch() override;

    // The version of the records' schema, which the first line of `state` and every line of the others carry.
    static constexpr int recordVersion = 2;

private:
    using Microseconds = std::chrono::microseconds;
    using Claim = SceneJudge::Claim;

    // How an item was seen on the frames before, by its address; forgotten on the first frame that it is not seen.
    struct Sighting {
        WaitMoment since; // seen and undrawn, or at rest, since then
        QRectF area;
        bool drawn = false;
        bool reported = false;
        // What is said of a picture still undrawn whose lateness could not be judged, should it go undrawn.
        QByteArray unjudged;
    };

    // What the walk down the tree carries from an item to its children.
    struct Inherited {
        double opacity = 1;
        QRectF clip;
        // The clip is a list's or a page's that scrolls, which may cut what it holds.
        bool clipScrolls = false;
        // The nearest claimed item that the item is part of, as its index in m_claimed, and whether a piece is.
        qsizetype claimed = -1;
        bool inPiece = false;
    };

    SceneWatch(QQuickWindow& window, PlatformChannels& channels, QString folder, std::FILE* events,
               MachineWait::Source machineWait);

    void afterFrame();
    void visit(QQuickItem& item, const Inherited& from, const WaitMoment& now);
    void checkPicture(QQuickItem& item, const Inherited& from, const QRectF& area, const WaitMoment& now);
    void checkText(QQuickItem& item, const Inherited& from, const QRectF& area, const WaitMoment& now);
    void notePainted(QQuickItem& item, const Inherited& inner);
    void markCovered();
    QList<SceneJudge::Cover> coveredTexts() const;
    QByteArray describeNamed(const QQuickItem& item, const QRectF& area, QPointF grip) const;
    void fail(Microseconds now, const QQuickItem& item, const QString& kind, const QString& detail);
    // The line that says a lateness could not be judged, of no fault.
    static QByteArray unjudgedLine(Microseconds now, const QQuickItem& item, const QString& kind,
                                   const QString& detail);
    void write(const QByteArray& line);
    QString coverOf(const QQuickItem& item, QPointF point) const;
    void writeState(Microseconds now);

    QQuickWindow& m_window;
    PlatformChannels& m_channels;
    SceneJudge* m_judge = nullptr;
    QString m_folder;
    std::FILE* m_events;
    MachineWait m_machineWait;
    int m_screenshots = 0;
    QHash<const QQuickItem*, Sighting> m_pictures;
    QHash<const QQuickItem*, Sighting> m_texts;
    QSet<const QQuickItem*> m_seenNow;
    struct Named {
        const QQuickItem* item;
        QRectF area;
    };
    QList<Named> m_named;
    QSet<QString> m_everSeen;
    // The items that the judge claimed on this frame, in drawing order, with the part of each that is in sight.
    QList<SceneJudge::Sighting> m_claimed;
    QList<QRectF> m_claimedInSight;
    // What the frame painted that may cover a text or be covered, in drawing order: the texts that a player reads, with
    // the outline of their glyphs, and whatever a claimed item paints. Only kept while there is a judge.
    struct Painted {
        const QQuickItem* item;
        QPolygonF outline;
        QRectF bounds;
        // The nearest claimed item that it is part of, as its index in m_claimed.
        qsizetype claimed;
        bool text;
    };
    QList<Painted> m_painted;
};
