#include "hostview/engine/scene_watch.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <ctime>

using namespace std::chrono_literals;

namespace {

// A card is drawn at once, as a player expects of a card put down; a page may take a little longer with its pictures.
constexpr auto cardLimit = 100ms;
constexpr auto pictureLimit = 300ms;
// Text and controls are judged once they have stopped moving, not while a page slides or fades in.
constexpr auto restBeforeJudging = 250ms;
// Below this an item counts as unseen.
constexpr double seenOpacity = 0.02;
// More pictures than this tell no more.
constexpr int screenshotLimit = 20;

std::chrono::microseconds wallClock()
{
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_nsec / 1'000);
}

QString typeName(const QMetaObject& type)
{
    static const QRegularExpression generated("_QML(TYPE)?_\\d+$");
    return QString::fromLatin1(type.className()).remove(generated);
}

// The QML type of an item, as its file is named.
QString typeName(const QQuickItem& item)
{
    return typeName(*item.metaObject());
}

// Whether the item is a card, of whichever type built on the card widget. Asked of every item on every frame, so the
// answer is kept for each type.
bool isCard(const QQuickItem& item)
{
    static QHash<const QMetaObject*, bool> known;
    const auto* type = item.metaObject();
    if (const auto found = known.constFind(type); found != known.constEnd())
        return *found;
    bool card = false;
    for (const auto* base = type; base && !card; base = base->superClass())
        card = typeName(*base) == "HokmPlayingCardWidget";
    known.insert(type, card);
    return card;
}

QString describe(const QQuickItem& item)
{
    QString name = typeName(item);
    if (!item.objectName().isEmpty())
        name += '#' + item.objectName();
    for (const auto* above = item.parentItem(); above; above = above->parentItem())
        if (!above->objectName().isEmpty())
            return name + " in " + above->objectName();
    return name;
}

QByteArray rectangle(const QRectF& area)
{
    const auto r = area.toRect();
    return QByteArray::number(r.x()) + ' ' + QByteArray::number(r.y()) + ' ' + QByteArray::number(r.width()) + ' '
        + QByteArray::number(r.height());
}

bool acceptsClicks(const QQuickItem& item)
{
    if (item.acceptedMouseButtons() != Qt::NoButton)
        return true;
    const auto children = item.childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) {
        return child->isEnabled() && child->acceptedMouseButtons() != Qt::NoButton;
    });
}

// The children in the order they are drawn, the last on top.
QList<QQuickItem*> inDrawingOrder(const QQuickItem& item)
{
    auto children = item.childItems();
    // Of equal z, the later child is drawn over the earlier.
    QHash<const QQuickItem*, qsizetype> order;
    for (qsizetype i = 0; i < children.size(); ++i)
        order.insert(children[i], i);
    std::sort(children.begin(), children.end(), [&order](const QQuickItem* a, const QQuickItem* b) {
        return a->z() != b->z() ? a->z() < b->z() : order[a] < order[b];
    });
    return children;
}

// The item that a click at that point of the scene would reach, as Qt Quick delivers it.
QQuickItem* clickTarget(QQuickItem& item, QPointF scenePoint)
{
    // An item at no opacity still takes clicks, as a faded overlay does.
    if (!item.isVisible() || !item.isEnabled())
        return nullptr;
    const bool inside = item.contains(item.mapFromScene(scenePoint));
    if (item.clip() && !inside)
        return nullptr;
    const auto children = inDrawingOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (auto* target = clickTarget(**child, scenePoint))
            return target;
    return inside && item.acceptedMouseButtons() != Qt::NoButton ? &item : nullptr;
}

bool isWithin(const QQuickItem* item, const QQuickItem& ancestor)
{
    for (; item; item = item->parentItem())
        if (item == &ancestor)
            return true;
    return false;
}

bool isScrolled(const QQuickItem& item)
{
    return item.inherits("QQuickFlickable");
}

} // namespace

std::unique_ptr<SceneWatch> SceneWatch::attachIfAsked(QQuickWindow& window)
{
    const auto folder = QString::fromLocal8Bit(qgetenv("HOKM_WATCH"));
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return nullptr;
    std::FILE* events = std::fopen(QDir(folder).filePath("events").toLocal8Bit().constData(), "a");
    if (!events)
        return nullptr;
    return std::unique_ptr<SceneWatch>(new SceneWatch(window, folder, events));
}

SceneWatch::SceneWatch(QQuickWindow& window, QString folder, std::FILE* events)
    : m_window(window)
    , m_folder(std::move(folder))
    , m_events(events)
{
    connect(&window, &QQuickWindow::frameSwapped, this, &SceneWatch::afterFrame, Qt::QueuedConnection);
}

SceneWatch::~SceneWatch()
{
    std::fclose(m_events);
}

void SceneWatch::afterFrame()
{
    const auto now = wallClock();
    m_seenNow.clear();
    m_undrawnTrickCards.clear();
    m_named.clear();
    m_cardsNow.clear();
    m_undrawnCards.clear();
    m_facesSaidBy = nullptr;
    const bool turnWasShown = std::exchange(m_turnShown, false);
    visit(*m_window.contentItem(), {.clip = QRectF(QPointF(), m_window.size())}, now);

    for (auto* sightings : {&m_pictures, &m_texts})
        sightings->removeIf([this](const auto& entry) { return !m_seenNow.contains(entry.key()); });

    if (m_turnShown && !turnWasShown) {
        m_turnSince = now;
        m_turnReported = false;
    }
    // Once for each turn, whatever has been said of the cards themselves.
    if (m_turnShown && now - m_turnSince >= cardLimit && !m_undrawnTrickCards.isEmpty()
        && !std::exchange(m_turnReported, true))
        fail(now, *m_undrawnTrickCards.first(), "turn-over-undrawn-trick",
             QString("%1 of the trick's cards not drawn").arg(m_undrawnTrickCards.size()));
    checkFaces(now);
    writeState(now);
}

void SceneWatch::visit(QQuickItem& item, const Inherited& from, Microseconds now)
{
    if (!item.isVisible())
        return;
    const QRectF area = item.mapRectToScene(QRectF(QPointF(), item.size()));
    const QRectF seenArea = area.intersected(from.clip);
    // A picture hides itself until it is painted, so it is judged by what it sits in.
    if (item.inherits("RasterItem"))
        checkPicture(item, from, seenArea, now);

    Inherited inner = from;
    inner.opacity *= item.opacity();
    if (inner.opacity < seenOpacity)
        return;
    if (item.inherits("QQuickText"))
        checkText(item, from, area, now);
    // An item of no size that carries what it draws, as a flight does, is seen where its children are.
    const QRectF namedArea =
        area.isEmpty() ? item.mapRectToScene(item.childrenRect()).intersected(from.clip) : seenArea;
    if (!item.objectName().isEmpty() && !namedArea.isEmpty())
        m_named.append({&item, namedArea});
    // Judged only while wholly in sight: a table that slides away with its page shows ever less of its cards.
    if (seenArea == area && !area.isEmpty() && item.property("presentedFaces").isValid())
        m_facesSaidBy = &item;

    if (item.clip()) {
        inner.clip = from.clip.intersected(area);
        inner.clipScrolls = from.clipScrolls || isScrolled(item);
    }
    const bool card = isCard(item);
    // A card of no size is drawn nowhere, though every picture in it may be painted.
    if (card && (item.width() <= 0 || item.height() <= 0) && !std::exchange(m_pictures[&item].reported, true))
        fail(now, item, "undrawn-card", "laid out at no size");
    if (card) {
        m_seenNow.insert(&item);
        m_cardsNow.append({&item, !seenArea.isEmpty()});
        inner.card = &item;
    }
    inner.inTrick = from.inTrick || item.objectName() == "trickCard";
    if (item.objectName() == "yourTurnHint")
        m_turnShown = true;
    for (auto* child : item.childItems())
        visit(*child, inner, now);
}

void SceneWatch::checkPicture(QQuickItem& item, const Inherited& from, const QRectF& area, Microseconds now)
{
    const bool current = item.property("current").toBool();
    const QVariant available = item.property("available");
    const bool meant = from.opacity >= seenOpacity && (item.opacity() >= seenOpacity || !current) && !area.isEmpty()
        && (!available.isValid() || available.toBool());
    if (!meant)
        return;
    m_seenNow.insert(&item);
    const bool known = m_pictures.contains(&item);
    auto& sighting = m_pictures[&item];
    // A card must be drawn as soon as it is meant to be seen; the pictures of a page, soon after the page comes to
    // rest.
    const auto limit = from.card ? cardLimit : pictureLimit;
    // On a still window the first frame after a while may be the one that shows the picture at last.
    if (known && !sighting.drawn && current && now - sighting.since > limit && !std::exchange(sighting.reported, true))
        fail(now, item, from.card ? "undrawn-card" : "undrawn-picture",
             QString("drawn only after %1 ms").arg((now - sighting.since).count() / 1000));
    if (!known || sighting.drawn != current || (!from.card && sighting.area != area)) {
        sighting.since = now;
        sighting.drawn = current;
        sighting.area = area;
    }
    if (current)
        return;
    if (from.card)
        m_undrawnCards.insert(from.card);
    if (from.inTrick)
        m_undrawnTrickCards.append(&item);
    if (now - sighting.since > limit && !std::exchange(sighting.reported, true))
        fail(now, item, from.card ? "undrawn-card" : "undrawn-picture",
             QString("meant to be seen for %1 ms").arg((now - sighting.since).count() / 1000));
}

// Every face that the state holds is drawn by a card of it, resting or in flight.
void SceneWatch::checkFaces(Microseconds now)
{
    const QStringList faces = m_facesSaidBy ? m_facesSaidBy->property("presentedFaces").toStringList() : QStringList();
    QSet<QString> drawn;
    for (const auto& [card, inSight] : std::as_const(m_cardsNow)) {
        if (inSight && card->property("faceUp").toBool() && !m_undrawnCards.contains(card))
            drawn.insert(card->property("cardId").toString());
    }
    m_missingFaces.removeIf(
        [&](const auto& entry) { return !faces.contains(entry.key()) || drawn.contains(entry.key()); });
    for (const auto& face : faces) {
        if (drawn.contains(face))
            continue;
        auto& sighting = m_missingFaces[face];
        if (sighting.since == Microseconds{})
            sighting.since = now;
        if (now - sighting.since > cardLimit && !std::exchange(sighting.reported, true))
            fail(now, *m_facesSaidBy, "undrawn-card",
                 QString("the state holds %1, which no card has drawn for %2 ms (%3)")
                     .arg(face)
                     .arg((now - sighting.since).count() / 1000)
                     .arg(whatBecameOf(face)));
    }
}

// Of the cards of this frame that show the face, whether each lies face down, out of sight or unpainted.
QString SceneWatch::whatBecameOf(const QString& face) const
{
    QStringList cards;
    for (const auto& [card, inSight] : m_cardsNow) {
        if (card->property("cardId").toString() != face)
            continue;
        const bool faceUp = card->property("faceUp").toBool();
        cards << describe(*card) + (!faceUp ? " face down" : !inSight ? " out of sight" : " not painted");
    }
    return cards.isEmpty() ? "no card shows it" : cards.join(", ");
}

void SceneWatch::checkText(QQuickItem& item, const Inherited& from, const QRectF& area, Microseconds now)
{
    // Text wholly out of sight, as on a page that has slid away, is not seen at all, let alone cut.
    const auto text = item.property("text").toString();
    if (text.isEmpty() || from.opacity * item.opacity() < 0.5 || !area.intersects(from.clip))
        return;
    m_seenNow.insert(&item);
    const bool known = m_texts.contains(&item);
    auto& sighting = m_texts[&item];
    if (!known || sighting.area != area) {
        sighting.since = now;
        sighting.area = area;
    }
    if (now - sighting.since < restBeforeJudging || sighting.reported)
        return;

    // Outside text, such as a player's name, may be elided; a label of ours may not.
    constexpr int plainText = 0;
    const bool outside = item.property("textFormat").toInt() == plainText;
    const QRectF content = item.boundingRect();
    const QRectF box(QPointF(), item.size());
    constexpr double slack = 1.5;
    QString fault;
    if (item.property("truncated").toBool() && !outside)
        fault = "elided";
    else if (content.left() < box.left() - slack || content.right() > box.right() + slack)
        fault = QString("runs out of its box: %1 px of text in %2").arg(content.width()).arg(box.width());
    else if (content.top() < box.top() - slack || content.bottom() > box.bottom() + slack)
        fault = QString("runs out of its box: %1 px of lines in %2").arg(content.height()).arg(box.height());
    else if (!from.clipScrolls) {
        const QRectF seen = item.mapRectToScene(content);
        if (!from.clip.adjusted(-slack, -slack, slack, slack).contains(seen))
            fault = "clipped";
    }
    if (fault.isEmpty())
        return;
    sighting.reported = true;
    fail(now, item, "text", fault + ": \"" + text.left(60) + '"');
}

// A point of the item that no later item of the same name covers, as on a card in a fan; else its middle.
QPointF SceneWatch::gripOn(const QQuickItem& item, const QList<const QQuickItem*>& over) const
{
    constexpr int steps = 6;
    for (int row = 1; row < steps; ++row) {
        for (int column = 1; column < steps; ++column) {
            const QPointF local(item.width() * column / steps, item.height() * row / steps);
            const QPointF point = item.mapToScene(local);
            const bool covered = std::ranges::any_of(
                over, [&](const QQuickItem* other) { return other->contains(other->mapFromScene(point)); });
            if (!covered)
                return point;
        }
    }
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
}

QByteArray SceneWatch::describeNamed(const QQuickItem& item, const QRectF& area, QPointF grip) const
{
    QByteArray name = item.objectName().toUtf8();
    name.replace(' ', '_');
    const bool clickable = item.isEnabled() && acceptsClicks(item);
    QByteArray cover = clickable ? coverOf(item, grip).toUtf8() : QByteArray();
    QByteArrayList flags;
    if (!item.isEnabled())
        flags << "disabled";
    if (item.property("dimmed").toBool())
        flags << "dimmed";
    if (item.property("checked").toBool())
        flags << "checked";
    // A card says which it is.
    const auto shown = item.property("text").isValid() ? item.property("text") : item.property("cardId");
    const auto text = shown.toString().simplified().toUtf8();
    return name + ' ' + rectangle(area) + ' ' + QByteArray::number(qRound(grip.x())) + ' '
        + QByteArray::number(qRound(grip.y())) + ' ' + (clickable ? "1" : "0") + ' '
        + (cover.isEmpty() ? QByteArray("-") : cover.replace(' ', '_')) + ' '
        + (flags.isEmpty() ? QByteArray("-") : flags.join(',')) + ' ' + text + '\n';
}

QString SceneWatch::coverOf(const QQuickItem& item, QPointF point) const
{
    const auto* target = clickTarget(*m_window.contentItem(), point);
    if (!target || isWithin(target, item) || isWithin(&item, *target))
        return {};
    return describe(*target);
}

void SceneWatch::fail(Microseconds now, const QQuickItem& item, const QByteArray& kind, const QString& detail)
{
    QString shot = "-";
    if (m_screenshots < screenshotLimit) {
        shot = QDir(m_folder).filePath(QString("fault-%1.png").arg(++m_screenshots));
        m_window.grabWindow().save(shot);
    }
    const auto area = item.mapRectToScene(QRectF(QPointF(), item.size()));
    const QByteArray line = "fault " + QByteArray::number(now.count()) + ' ' + kind + " [" + rectangle(area) + "] "
        + describe(item).toUtf8() + " | " + detail.toUtf8() + " | " + shot.toUtf8() + '\n';
    std::fputs(line.constData(), m_events);
    std::fflush(m_events);
}

void SceneWatch::writeState(Microseconds now)
{
    // Every name that has been seen at all, so that a run can tell which scenes it reached.
    for (const auto& [item, area] : m_named) {
        if (!m_everSeen.contains(item->objectName())) {
            m_everSeen.insert(item->objectName());
            QFile names(QDir(m_folder).filePath("names"));
            if (names.open(QIODevice::Append))
                names.write(item->objectName().toUtf8() + '\n');
        }
    }

    QByteArray state = "frame " + QByteArray::number(now.count()) + '\n';
    QHash<QString, QList<const QQuickItem*>> byName;
    for (const auto& [item, area] : m_named)
        byName[item->objectName()].append(item);
    for (const auto& [item, area] : m_named) {
        // Those of the same name drawn over it, as the later cards of a fan.
        QList<const QQuickItem*> over;
        for (const auto* other : byName[item->objectName()])
            if (other != item && other->parentItem() == item->parentItem() && other->z() > item->z())
                over.append(other);
        state += describeNamed(*item, area, gripOn(*item, over));
    }

    const auto path = QDir(m_folder).filePath("state");
    QFile file(path + ".new");
    if (file.open(QIODevice::WriteOnly) && file.write(state) == state.size() && file.flush()) {
        file.close();
        std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData());
    }
}
