#include "hostview/engine/scene_watch.h"

#include "hostview/engine/item_grips.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <ctime>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A piece is drawn at once, as a player expects of what the client says stands for its state; a page may take a little
// longer with its pictures.
constexpr auto pieceLimit = 100ms;
constexpr auto pictureLimit = 300ms;
// Text and controls are judged once they have stopped moving, not while a page slides or fades in.
constexpr auto restBeforeJudging = 250ms;
// Below this an item counts as unseen, and below the other a text as not meant to be read.
constexpr double seenOpacity = 0.02;
constexpr double readOpacity = 0.5;
// What covers less of a text than this, across and down, only touches it, as anti-aliased edges do.
constexpr double coverSlack = 1;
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

// The rectangle's members of a record's line.
void putArea(QJsonObject& line, const QRectF& area)
{
    const auto r = area.toRect();
    line["x"] = r.x();
    line["y"] = r.y();
    line["width"] = r.width();
    line["height"] = r.height();
}

QByteArray lineOf(const QJsonObject& line)
{
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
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

// Whether every corner of the one lies inside the other, however each is turned or scaled.
bool liesWithin(const QQuickItem& inner, const QQuickItem& outer)
{
    constexpr double slack = 0.5;
    const QRectF box = QRectF(QPointF(), outer.size()).adjusted(-slack, -slack, slack, slack);
    const QPointF corners[] = {{0, 0}, {inner.width(), 0}, {0, inner.height()}, {inner.width(), inner.height()}};
    return std::ranges::all_of(
        corners, [&](QPointF corner) { return box.contains(outer.mapFromScene(inner.mapToScene(corner))); });
}

bool isScrolled(const QQuickItem& item)
{
    return item.inherits("QQuickFlickable");
}

bool isLaidOutText(const QQuickItem& item)
{
    return item.inherits("QQuickText");
}

// A line that a painted item draws, as a gradient figure is.
bool isPaintedText(const QQuickItem& item)
{
    return item.inherits("RasterItem") && item.property("text").typeId() == QMetaType::QString;
}

// The part of a text's item that its glyphs fill. A painted line is centred in its item at its own size, shrunk to fit.
QRectF glyphBox(const QQuickItem& item)
{
    if (isLaidOutText(item))
        return item.boundingRect();
    const QSizeF own(item.implicitWidth(), item.implicitHeight());
    if (own.isEmpty())
        return {};
    const double shrink = std::min({1.0, item.width() / own.width(), item.height() / own.height()});
    QRectF box(QPointF(), shrink * own);
    box.moveCenter({item.width() / 2, item.height() / 2});
    return box;
}

QPolygonF outlineInScene(const QQuickItem& item, const QRectF& box)
{
    return {item.mapToScene(box.topLeft()), item.mapToScene(box.topRight()), item.mapToScene(box.bottomRight()),
            item.mapToScene(box.bottomLeft())};
}

// Whether the item or one around it turns it over, so that its glyphs read backwards, as a negative scale across does.
bool isMirrored(const QQuickItem& item)
{
    const QPointF origin = item.mapToScene({0, 0});
    const QPointF across = item.mapToScene({1, 0}) - origin;
    const QPointF down = item.mapToScene({0, 1}) - origin;
    return across.x() * down.y() - across.y() * down.x() < 0;
}

// Whether it paints anything of its own, unlike an item that only holds others or a rectangle of no colour.
bool paints(const QQuickItem& item)
{
    if (!item.flags().testFlag(QQuickItem::ItemHasContents))
        return false;
    if (item.inherits("RasterItem"))
        return item.property("current").toBool();
    if (item.inherits("QQuickRectangle")) {
        const auto* border = item.property("border").value<QObject*>();
        return item.property("color").value<QColor>().alpha() > 0 || (border && border->property("width").toReal() > 0);
    }
    return true;
}

} // namespace

std::unique_ptr<SceneWatch> SceneWatch::attachIfAsked(QQuickWindow& window, PlatformChannels& channels,
                                                      MachineWait::Source machineWait)
{
    const auto folder = QString::fromLocal8Bit(qgetenv("HOKM_WATCH"));
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return nullptr;
    std::FILE* events = std::fopen(QDir(folder).filePath("events").toLocal8Bit().constData(), "a");
    if (!events)
        return nullptr;
    if (!machineWait)
        machineWait = MachineWait::ofProcess(getpid());
    return std::unique_ptr<SceneWatch>(new SceneWatch(window, channels, folder, events, std::move(machineWait)));
}

SceneWatch::SceneWatch(QQuickWindow& window, PlatformChannels& channels, QString folder, std::FILE* events,
                       MachineWait::Source machineWait)
    : m_window(window)
    , m_channels(channels)
    , m_folder(std::move(folder))
    , m_events(events)
    , m_machineWait(std::move(machineWait))
{
    connect(&window, &QQuickWindow::frameSwapped, this, &SceneWatch::afterFrame, Qt::QueuedConnection);
}

SceneWatch::~SceneWatch()
{
    std::fclose(m_events);
}

void SceneWatch::afterFrame()
{
    const auto now = m_machineWait.now(wallClock());
    if (!m_judge)
        m_judge = m_channels.find<SceneJudge>();
    m_seenNow.clear();
    m_named.clear();
    m_claimed.clear();
    m_claimedInSight.clear();
    m_painted.clear();
    visit(*m_window.contentItem(), {.clip = QRectF(QPointF(), m_window.size())}, now);

    // A picture that went undrawn while its lateness could not be judged is said to have gone so.
    for (auto* sightings : {&m_pictures, &m_texts})
        sightings->removeIf([this](const auto& entry) {
            if (m_seenNow.contains(entry.key()))
                return false;
            if (!entry.value().unjudged.isEmpty())
                write(entry.value().unjudged);
            return true;
        });

    if (m_judge) {
        markCovered();
        // The judge's limits are the program's too: it is told the time that the program has had.
        for (const auto& [item, kind, detail] : m_judge->judge(now.programTime(), m_claimed, coveredTexts())) {
            if (const auto* quickItem = qobject_cast<const QQuickItem*>(item))
                fail(now.wall, *quickItem, kind, detail);
        }
    }
    writeState(now.wall);
}

void SceneWatch::visit(QQuickItem& item, const Inherited& from, const WaitMoment& now)
{
    if (!item.isVisible())
        return;
    const QRectF area = item.mapRectToScene(QRectF(QPointF(), item.size()));
    const QRectF seenArea = area.intersected(from.clip);
    Inherited inner = from;
    inner.opacity *= item.opacity();
    const auto claim = m_judge ? m_judge->claim(item) : Claim::none;
    if (claim != Claim::none) {
        inner.claimed = m_claimed.size();
        inner.inPiece = from.inPiece || claim == Claim::piece;
        m_claimed.append({.item = &item,
                          .claim = claim,
                          .area = area,
                          .inSight = inner.opacity >= seenOpacity && !seenArea.isEmpty(),
                          .wholly = !area.isEmpty() && seenArea == area});
        m_claimedInSight.append(seenArea);
    }
    // A picture hides itself until it is painted, so it is judged by what it sits in.
    if (item.inherits("RasterItem"))
        checkPicture(item, {.opacity = from.opacity, .claimed = inner.claimed, .inPiece = inner.inPiece}, seenArea,
                     now);

    if (inner.opacity < seenOpacity)
        return;
    if (isLaidOutText(item) || isPaintedText(item))
        checkText(item, from, area, now);
    if (m_judge && !seenArea.isEmpty())
        notePainted(item, inner);
    // An item of no size that carries what it draws, as a flight does, is seen where its children are.
    const QRectF namedArea =
        area.isEmpty() ? item.mapRectToScene(item.childrenRect()).intersected(from.clip) : seenArea;
    if (!item.objectName().isEmpty() && !namedArea.isEmpty())
        m_named.append({&item, namedArea});

    if (item.clip()) {
        inner.clip = from.clip.intersected(area);
        inner.clipScrolls = from.clipScrolls || isScrolled(item);
    }
    // A piece of no size is drawn nowhere, though every picture in it may be painted.
    if (claim == Claim::piece && (item.width() <= 0 || item.height() <= 0)) {
        m_seenNow.insert(&item);
        if (!std::exchange(m_pictures[&item].reported, true))
            fail(now.wall, item, "undrawn-piece", "laid out at no size");
    }
    // In the order they are drawn, so that the judge hears of them so, and the one on top last.
    for (auto* child : inDrawingOrder(item))
        visit(*child, inner, now);
}

void SceneWatch::checkPicture(QQuickItem& item, const Inherited& from, const QRectF& area, const WaitMoment& now)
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
    // A piece must be drawn as soon as it is meant to be seen; the pictures of a page, soon after the page comes to
    // rest.
    const auto limit = from.inPiece ? pieceLimit : pictureLimit;
    const QByteArray kind = from.inPiece ? "undrawn-piece" : "undrawn-picture";
    // On a still window the first frame after a while may be the one that shows the picture at last.
    if (known && !sighting.drawn && current && !sighting.reported) {
        const auto lateness = judgeLateness(sighting.since, now, limit);
        if (lateness.verdict == Lateness::Verdict::late)
            fail(now.wall, item, kind, "drawn only after " + lateness.words());
        else if (lateness.verdict == Lateness::Verdict::unjudged)
            write(unjudgedLine(now.wall, item, kind, "drawn only after " + lateness.words()));
        // What could not be judged excuses this wait only: the picture is judged again when it is next held back.
        sighting.reported = lateness.verdict == Lateness::Verdict::late;
        sighting.unjudged.clear();
    }
    if (!known || sighting.drawn != current || (!from.inPiece && sighting.area != area)) {
        sighting.since = now;
        sighting.drawn = current;
        sighting.area = area;
        sighting.unjudged.clear();
    }
    if (current)
        return;
    if (from.claimed >= 0)
        m_claimed[from.claimed].painted = false;
    if (sighting.reported)
        return;
    // Still undrawn: a fault once the program's own share is past the limit. Whether a lateness that cannot be judged
    // yet ends so is told when the picture is drawn, or goes undrawn.
    const auto lateness = judgeLateness(sighting.since, now, limit);
    const auto detail = "meant to be seen for " + lateness.words();
    if (lateness.verdict == Lateness::Verdict::late) {
        sighting.reported = true;
        sighting.unjudged.clear();
        fail(now.wall, item, kind, detail);
    } else if (lateness.verdict == Lateness::Verdict::unjudged) {
        sighting.unjudged = unjudgedLine(now.wall, item, kind, detail);
    } else {
        sighting.unjudged.clear();
    }
}

// What lies wholly under a piece drawn after it is not seen. Corner by corner, since either may be turned.
void SceneWatch::markCovered()
{
    for (qsizetype under = 0; under < m_claimed.size(); ++under) {
        if (!m_claimed[under].inSight)
            continue;
        const auto* lower = qobject_cast<const QQuickItem*>(m_claimed[under].item);
        for (qsizetype over = under + 1; over < m_claimed.size() && !m_claimed[under].covered; ++over) {
            const auto& top = m_claimed[over];
            const auto* upper = qobject_cast<const QQuickItem*>(top.item);
            m_claimed[under].covered =
                top.claim == Claim::piece && top.drawn() && !isWithin(upper, *lower) && liesWithin(*lower, *upper);
        }
    }
}

// Text is judged by what a player reads: a laid-out text inside its box and its clip, and any text the right way round.
void SceneWatch::checkText(QQuickItem& item, const Inherited& from, const QRectF& area, const WaitMoment& now)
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
    if (now.wall - sighting.since.wall < restBeforeJudging || sighting.reported)
        return;

    // Outside text, such as a player's name, may be elided; a label of ours may not.
    constexpr int plainText = 0;
    const bool outside = item.property("textFormat").toInt() == plainText;
    const QRectF content = item.boundingRect();
    const QRectF box(QPointF(), item.size());
    constexpr double slack = 1.5;
    QString fault;
    if (isMirrored(item))
        fault = "drawn mirrored";
    else if (!isLaidOutText(item))
        return;
    else if (item.property("truncated").toBool() && !outside)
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
    fail(now.wall, item, "text", fault + ": \"" + text.left(60) + '"');
}

void SceneWatch::notePainted(QQuickItem& item, const Inherited& inner)
{
    const bool text = (isLaidOutText(item) || isPaintedText(item)) && inner.opacity >= readOpacity
        && !item.property("text").toString().isEmpty();
    if (!text && (inner.claimed < 0 || !paints(item)))
        return;
    const auto outline = outlineInScene(item, text ? glyphBox(item) : QRectF(QPointF(), item.size()));
    m_painted.append({.item = &item,
                      .outline = outline,
                      .bounds = outline.boundingRect().intersected(inner.clip),
                      .claimed = inner.claimed,
                      .text = text});
}

// Each text that a claimed item drawn after it covers in part, once for each such item. A claimed item's own texts are
// its look, and so is what it draws over them.
QList<SceneJudge::Cover> SceneWatch::coveredTexts() const
{
    QList<SceneJudge::Cover> covers;
    for (qsizetype under = 0; under < m_painted.size(); ++under) {
        const auto& text = m_painted[under];
        if (!text.text || text.bounds.isEmpty())
            continue;
        QSet<qsizetype> found;
        for (qsizetype above = under + 1; above < m_painted.size(); ++above) {
            const auto& over = m_painted[above];
            if (over.claimed < 0 || over.claimed == text.claimed || found.contains(over.claimed)
                || !over.bounds.intersects(text.bounds))
                continue;
            const auto& claimed = *qobject_cast<const QQuickItem*>(m_claimed[over.claimed].item);
            if (isWithin(text.item, claimed) || isWithin(over.item, *text.item))
                continue;
            const auto where = text.outline.intersected(over.outline).boundingRect() & text.bounds & over.bounds;
            if (where.width() < coverSlack || where.height() < coverSlack)
                continue;
            found.insert(over.claimed);
            covers.append({.text = text.item, .over = &claimed, .where = where});
        }
    }
    return covers;
}

QByteArray SceneWatch::describeNamed(const QQuickItem& item, const QRectF& area, QPointF grip) const
{
    const bool clickable = item.isEnabled() && acceptsClicks(item);
    const QString cover = clickable ? coverOf(item, grip) : QString();
    QJsonArray flags;
    if (!item.isEnabled())
        flags.append("disabled");
    if (item.property("dimmed").toBool())
        flags.append("dimmed");
    if (item.property("checked").toBool())
        flags.append("checked");
    // An item with no text of its own may be put in words by the client's judge.
    const auto ownText = item.property("text");
    const auto shown = ownText.isValid() ? ownText.toString() : m_judge ? m_judge->wordsFor(item) : QString();
    QJsonObject line{{"record", "item"},
                     {"name", item.objectName()},
                     {"gripX", qRound(grip.x())},
                     {"gripY", qRound(grip.y())},
                     {"clickable", clickable},
                     {"cover", cover.isEmpty() ? QJsonValue() : QJsonValue(cover)},
                     {"flags", flags},
                     {"text", shown.simplified()}};
    putArea(line, area);
    return lineOf(line);
}

QString SceneWatch::coverOf(const QQuickItem& item, QPointF point) const
{
    const auto* target = clickTarget(*m_window.contentItem(), point);
    if (!target || isWithin(target, item) || isWithin(&item, *target))
        return {};
    return describe(*target);
}

void SceneWatch::fail(Microseconds now, const QQuickItem& item, const QString& kind, const QString& detail)
{
    QString shot;
    if (m_screenshots < screenshotLimit) {
        shot = QDir(m_folder).filePath(QString("fault-%1.png").arg(++m_screenshots));
        m_window.grabWindow().save(shot);
    }
    QJsonObject line{{"record", "fault"},
                     {"version", recordVersion},
                     {"time", qint64(now.count())},
                     {"kind", kind},
                     {"item", describe(item)},
                     {"detail", detail},
                     {"picture", shot.isEmpty() ? QJsonValue() : QJsonValue(shot)}};
    putArea(line, item.mapRectToScene(QRectF(QPointF(), item.size())));
    write(lineOf(line));
}

QByteArray SceneWatch::unjudgedLine(Microseconds now, const QQuickItem& item, const QString& kind,
                                    const QString& detail)
{
    QJsonObject line{{"record", "unjudged"}, {"version", recordVersion}, {"time", qint64(now.count())},
                     {"kind", kind},         {"item", describe(item)},   {"detail", detail}};
    putArea(line, item.mapRectToScene(QRectF(QPointF(), item.size())));
    return lineOf(line);
}

void SceneWatch::write(const QByteArray& line)
{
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
                names.write(lineOf({{"record", "name"}, {"version", recordVersion}, {"name", item->objectName()}}));
        }
    }

    QByteArray state = lineOf({{"record", "frame"}, {"version", recordVersion}, {"time", qint64(now.count())}});
    QHash<QString, QList<const QQuickItem*>> byName;
    for (const auto& [item, area] : m_named)
        byName[item->objectName()].append(item);
    QHash<const QQuickItem*, QPointF> grips;
    for (const auto& row : std::as_const(byName)) {
        const auto points = gripsOf(row);
        for (qsizetype i = 0; i < row.size(); ++i)
            grips.insert(row[i], points[i]);
    }
    for (const auto& [item, area] : m_named)
        state += describeNamed(*item, area, grips.value(item));

    const auto path = QDir(m_folder).filePath("state");
    QFile file(path + ".new");
    if (file.open(QIODevice::WriteOnly) && file.write(state) == state.size() && file.flush()) {
        file.close();
        std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData());
    }
}
