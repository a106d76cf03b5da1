// What a player sees of the window, asked of the scene after every frame, for scripts/watch. With HOKM_WATCH naming a
// folder, it writes there `state`, a line for each named item on screen: its name, its rectangle in the window, a
// point of it that a click reaches, whether it takes clicks, what covers that point, its flags and its text. And it
// writes `events`, a line for each fault it finds: a card not drawn in time or laid out at no size, a picture of a page
// not painted in time, text of ours elided, running out of its box or cut by a clip, a turn announced over a trick that
// is not drawn, a face that an item's `presentedFaces` lists and no card draws in time. A fault names the frame's time
// and the item, and a picture of the window taken then. And `names` lists each name the first time it is seen. Without
// the variable nothing is watched.
#pragma once

#include <QHash>
#include <QObject>
#include <QRectF>
#include <QSet>

#include <chrono>
#include <cstdio>
#include <memory>

class QQuickItem;
class QQuickWindow;

class SceneWatch final : public QObject {
public:
    static std::unique_ptr<SceneWatch> attachIfAsked(QQuickWindow& window);
    ~SceneWatch() override;

private:
    using Microseconds = std::chrono::microseconds;

    // How an item was seen on the frames before, by its address; forgotten on the first frame that it is not seen.
    struct Sighting {
        Microseconds since{}; // seen and undrawn, or at rest, since then
        QRectF area;
        bool drawn = false;
        bool reported = false;
    };

    // What the walk down the tree carries from an item to its children.
    struct Inherited {
        double opacity = 1;
        QRectF clip;
        // The clip is a list's or a page's that scrolls, which may cut what it holds.
        bool clipScrolls = false;
        // The card that the item is part of.
        const QQuickItem* card = nullptr;
        bool inTrick = false;
    };

    SceneWatch(QQuickWindow& window, QString folder, std::FILE* events);

    void afterFrame();
    void visit(QQuickItem& item, const Inherited& from, Microseconds now);
    void checkPicture(QQuickItem& item, const Inherited& from, const QRectF& area, Microseconds now);
    void checkText(QQuickItem& item, const Inherited& from, const QRectF& area, Microseconds now);
    QPointF gripOn(const QQuickItem& item, const QList<const QQuickItem*>& over) const;
    QByteArray describeNamed(const QQuickItem& item, const QRectF& area, QPointF grip) const;
    void fail(Microseconds now, const QQuickItem& item, const QByteArray& kind, const QString& detail);
    QString coverOf(const QQuickItem& item, QPointF point) const;
    void checkFaces(Microseconds now);
    QString whatBecameOf(const QString& face) const;
    void writeState(Microseconds now);

    QQuickWindow& m_window;
    QString m_folder;
    std::FILE* m_events;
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
    bool m_turnShown = false;
    bool m_turnReported = false;
    Microseconds m_turnSince{};
    QList<const QQuickItem*> m_undrawnTrickCards;
    // The cards of this frame, in sight or not, and those of them with a picture not yet drawn.
    struct CardNow {
        const QQuickItem* item;
        bool inSight;
    };
    QList<CardNow> m_cardsNow;
    QSet<const QQuickItem*> m_undrawnCards;
    // The item that says which faces the state holds, and since when each of them has not been drawn.
    const QQuickItem* m_facesSaidBy = nullptr;
    QHash<QString, Sighting> m_missingFaces;
};
