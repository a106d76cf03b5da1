/*
 * Checks that a frame drew what the table's state holds, and that no text lies covered except
 * where the layout means it to. judge() finds the board and the chat among the sightings, collects
 * what was drawn into a TableSight, completes the holdings with the chat's bubbles and has the two
 * compared. Mismatches and covers pass through trackers that live from frame to frame, and only
 * what these hand back becomes a fault. Without a board wholly in sight and its view model, that
 * memory is dropped and nothing is judged.
 */
#include "features/table/watch/table_scene_judge.h"

#include "features/table/board/table_board_view_model.h"
#include "features/table/social/table_chat_view_model.h"
#include "features/table/watch/table_covers.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace {

// The marks of the table that the state shows or hides, by the names their views give them.
const QSet<QString> markNames{"yourTurnHint", "handWonHint", "handLostHint", "hakemCrown", "trickCount", "scoreBadge"};
// The bubbles and gift corners are named with their seat's number.
const QStringList seatMarks{"bubble-", "giftCorner"};

// Cuts off as many characters as the prefix has and wants a whole seat number in what is left:
// "bubble-2" gives seat 2. "giftCorner2" cut for "bubble-" leaves "ner2", which is no number, so
// the caller can go on to the next prefix.
std::optional<HokmSeat> seatNumbered(const QString& name, const QString& prefix)
{
    bool whole = false;
    const int seat = name.mid(prefix.size()).toInt(&whole);
    return whole && seat >= 0 && seat <= int(HokmSeat::opponentLeft) ? std::optional(HokmSeat(seat)) : std::nullopt;
}

QString typeName(const QMetaObject& type)
{
    // The QML engine adds an ending such as "_QMLTYPE_12" to the class names of types made from
    // QML files. Its number is not fixed, so names can be compared only without it.
    static const QRegularExpression generated("_QML(TYPE)?_\\d+$");
    return QString::fromLatin1(type.className()).remove(generated);
}

QPointF centerOn(const QQuickItem& board, const QQuickItem& item)
{
    // Mapped from the item's own middle, so that its turn and scale are taken into account and the
    // point can be compared with the holdings, which are on the board too.
    return board.mapFromItem(&item, QPointF(item.width() / 2, item.height() / 2));
}

// The seat that the item sits in, by the seat's plate around it.
std::optional<HokmSeat> seatOf(const QQuickItem& item)
{
    for (const auto* above = item.parentItem(); above; above = above->parentItem()) {
        if (above->objectName().startsWith("seat")) {
            // Something named "seat..." without a `seat` property is passed over, and the climb
            // goes on.
            if (const auto seat = above->property("seat"); seat.isValid())
                return static_cast<HokmSeat>(seat.toInt());
        }
    }
    return std::nullopt;
}

// What a player knows the item by: its own name, else the nearest name around it, else its type.
QString knownAs(const QQuickItem& item)
{
    for (const auto* named = &item; named; named = named->parentItem())
        if (!named->objectName().isEmpty())
            return named->objectName();
    return typeName(*item.metaObject());
}

QString at(const QRectF& area)
{
    // Widened to whole pixels: x 10.4 with width 20 ends at 30.4, and is given as 10 with width
    // 21.
    const auto r = area.toAlignedRect();
    return QString("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// Finds the kind by class name and remembers it for each meta-object, Type::other included, so the
// climb through the base classes is made once for each type.
TableSceneJudge::Type TableSceneJudge::typeOf(const QObject& item)
{
    const auto* type = item.metaObject();
    if (const auto found = m_types.constFind(type); found != m_types.constEnd())
        return *found;
    auto kind = Type::other;
    // The base classes count too, so a type derived from the card widget is still a card.
    for (const auto* base = type; base && kind == Type::other; base = base->superClass()) {
        const auto name = typeName(*base);
        kind = name == "HokmPlayingCardWidget"    ? Type::card
            : name == "HokmTableBoard"            ? Type::board
            : name == "HokmSeatChatOnFelt"        ? Type::chat
            : name == "GameTableEngravedBranding" ? Type::engraving
                                                  : Type::other;
    }
    m_types.insert(type, kind);
    return kind;
}

// Says what this judge wants to be told of: cards as pieces, the board, the chat and the state's
// marks as marks. The board and chat are claimed because judge() reaches their view models through
// their sightings.
SceneJudge::Claim TableSceneJudge::claim(const QObject& item)
{
    switch (typeOf(item)) {
    case Type::card:
        return Claim::piece;
    case Type::board:
    case Type::chat:
        return Claim::mark;
    case Type::engraving:
    case Type::other:
        break;
    }
    const auto name = item.objectName();
    if (name.isEmpty())
        return Claim::none;
    // The fixed names must match whole, while the bubbles and gift corners match by prefix, since
    // a seat's number follows.
    const bool marked = markNames.contains(name)
        || std::ranges::any_of(seatMarks, [&](const QString& prefix) { return name.startsWith(prefix); });
    return marked ? Claim::mark : Claim::none;
}

QString TableSceneJudge::wordsFor(const QObject& item)
{
    return typeOf(item) == Type::card ? item.property("cardId").toString() : QString();
}

// Turns covered texts within the board into faults, leaving out those that TableCovers allows and
// those that do not last.
QList<SceneJudge::Fault> TableSceneJudge::judgeCovers(std::chrono::microseconds now, const QQuickItem& board,
                                                      const QList<Cover>& covers)
{
    QList<TableMismatch> mismatches;
    for (const auto& [text, over, where] : covers) {
        // Null when the object is no visual item. The ancestor test below comes before
        // parentItem() is dereferenced, as an item inside the board is sure to have a parent.
        const auto* textItem = qobject_cast<const QQuickItem*>(text);
        const auto* overItem = qobject_cast<const QQuickItem*>(over);
        // The name pressed into the felt lies under all that comes onto the table, and is not read.
        if (!textItem || !overItem || !board.isAncestorOf(textItem)
            || typeOf(*textItem->parentItem()) == Type::engraving)
            continue;
        const auto owner = knownAs(*textItem);
        // A card without a name of its own is "a card", not the name of whatever holds it, so a
        // rule for "flyingCard" fits a card only by the card's own name.
        const auto cover = typeOf(*overItem) == Type::card && overItem->objectName().isEmpty() ? QString("a card")
                                                                                               : knownAs(*overItem);
        if (TableCovers::laidOut(owner, cover))
            continue;
        // The key is made of the two addresses and leaves out the place, so it stays the same
        // while the pair moves.
        mismatches << TableMismatch{
            .key = QString("cover:%1:%2").arg(quintptr(text)).arg(quintptr(over)),
            .kind = "covered-text",
            .detail = QString("\"%1\" of %2 is covered by %3 at %4")
                          .arg(textItem->property("text").toString().left(60), owner, cover, at(where)),
            .item = text};
    }
    QList<Fault> faults;
    // Called with an empty list too, since a cover that has ended shows only by its absence.
    for (const auto& mismatch : m_lastingCovers.update(now, mismatches))
        faults << Fault{.item = mismatch.item, .kind = mismatch.kind, .detail = mismatch.detail};
    return faults;
}

// Judges one frame: first the covers, then the drawn table against the held one, and last the turn
// announced over an unfinished trick.
QList<SceneJudge::Fault> TableSceneJudge::judge(std::chrono::microseconds now, const QList<Sighting>& sightings,
                                                const QList<Cover>& covers)
{
    // Judged only while wholly in sight: a table that slides away with its page shows ever less of its cards.
    const QQuickItem* board = nullptr;
    for (const auto& sighting : sightings) {
        if (sighting.wholly && sighting.inSight && typeOf(*sighting.item) == Type::board)
            board = qobject_cast<const QQuickItem*>(sighting.item);
    }
    const auto* vm =
        board ? qobject_cast<const TableBoardViewModel*>(board->property("vm").value<QObject*>()) : nullptr;
    const TableChatViewModel* chat = nullptr;
    for (const auto& sighting : sightings) {
        // The chat need not be wholly in sight, unlike the board.
        if (sighting.inSight && typeOf(*sighting.item) == Type::chat)
            chat = qobject_cast<const TableChatViewModel*>(sighting.item->property("vm").value<QObject*>());
    }
    // Also the way out when there is no board, so *board can be used below. Times gathered before
    // the gap must not count towards a mismatch seen after it.
    if (!vm) {
        m_lasting.clear();
        m_lastingCovers.clear();
        m_turnOverUndrawnSince = {};
        return {};
    }
    auto faults = judgeCovers(now, *board, covers);

    TableSight drawn;
    // A mark under a card is not seen, yet is no fault either way: it is where the state holds it, and a card that
    // lies where it should not is a fault of its own.
    QSet<const QObject*> coveredMarks;
    for (const auto& sighting : sightings) {
        const auto* item = qobject_cast<const QQuickItem*>(sighting.item);
        const bool card = typeOf(*item) == Type::card;
        // A mark needs only to be in sight and painted. One that is covered is still listed as
        // drawn, and noted so that its mismatches can be taken out later.
        if (!(card ? sighting.drawn() : sighting.inSight && sighting.painted) || !board->isAncestorOf(item))
            continue;
        if (sighting.covered)
            coveredMarks.insert(item);
        const auto name = item->objectName();
        if (card) {
            drawn.cards << TableSight::Card{.face = item->property("cardId").toString(),
                                            .center = centerOn(*board, *item),
                                            .item = item,
                                            .faceUp = item->property("faceUp").toBool()};
        } else if (name == "yourTurnHint") {
            drawn.yourTurn = item;
        } else if (name == "handWonHint") {
            drawn.handWon = item;
        } else if (name == "handLostHint") {
            drawn.handLost = item;
        } else if (name == "hakemCrown") {
            // A crown counts only with the seat whose plate it sits in.
            if (const auto seat = seatOf(*item))
                drawn.crowned << std::pair(*seat, item);
        } else if (const auto bubble = seatNumbered(name, "bubble-"); bubble && chat) {
            // The emoji goes before the message, as in the held bubbles below; both sides must
            // choose alike or equal bubbles would differ.
            const auto emoji = item->property("emojiAsset").toString();
            drawn.bubbles << TableSight::Said{
                .seat = *bubble, .what = emoji.isEmpty() ? item->property("message").toString() : emoji, .item = item};
        } else if (const auto corner = seatNumbered(name, "giftCorner")) {
            // A corner with an empty emoji shows no gift and is not listed.
            if (const auto emoji = item->property("emoji").toString(); !emoji.isEmpty())
                drawn.gifts << TableSight::Said{.seat = *corner, .what = emoji, .item = item};
        } else if (name == "trickCount" || name == "scoreBadge") {
            (name == "trickCount" ? drawn.pileCounts : drawn.scores) << TableCount{
                .center = centerOn(*board, *item), .count = item->property("count").toInt(), .item = item};
        }
    }

    auto held = vm->holdings();
    // With no chat in sight neither side lists bubbles, so none is reported as missing.
    if (chat) {
        for (const auto& bubble : chat->shownBubbles())
            held.bubbles << std::pair(HokmSeat(bubble.seat),
                                      bubble.emojiAsset.isEmpty() ? bubble.message : bubble.emojiAsset);
    }
    auto mismatches = TableSightCheck::compare(held, drawn);
    // Done before the tracker sees the list, so that time under a card does not count. Mismatches
    // without an item stay, as coveredMarks holds no null.
    mismatches.removeIf([&](const TableMismatch& mismatch) { return coveredMarks.contains(mismatch.item); });
    for (const auto& mismatch : m_lasting.update(now, mismatches)) {
        auto detail = mismatch.detail;
        // Of the cards of this frame that show the face, whether each lies face down, out of sight or unpainted.
        if (!mismatch.missingFace.isEmpty()) {
            QStringList cards;
            for (const auto& sighting : sightings) {
                if (typeOf(*sighting.item) != Type::card
                    || sighting.item->property("cardId").toString() != mismatch.missingFace)
                    continue;
                // The first reason that holds is given: a face-down card that is also out of sight
                // reads "face down".
                cards << (!sighting.item->property("faceUp").toBool() ? "face down"
                              : !sighting.inSight                     ? "out of sight"
                              : sighting.covered                      ? "covered"
                                                                      : "not painted");
            }
            detail += " (" + (cards.isEmpty() ? "no card shows it" : cards.join(", ")) + ")";
        }
        // A mismatch with no item of its own is pinned to the board.
        faults << Fault{.item = mismatch.item ? mismatch.item : board, .kind = mismatch.kind, .detail = detail};
    }

    // Once for each turn, whatever has been said of the cards themselves.
    const bool trickUndrawn = std::ranges::any_of(mismatches, [&](const TableMismatch& mismatch) {
        // Looks at all mismatches of this frame, not only the lasting ones, because this check
        // measures its own time.
        return std::ranges::find(held.trick, mismatch.missingFace, &TableHoldings::Play::face) != held.trick.end();
    });
    // The time starts over when the trick is drawn or the hint goes. The reported flag falls only
    // with the hint, so a trick that is drawn and lost again in the same turn is not reported
    // twice.
    if (!drawn.yourTurn || !trickUndrawn) {
        if (!drawn.yourTurn)
            m_turnOverUndrawnReported = false;
        m_turnOverUndrawnSince = {};
    } else {
        // Zero stands for a clock that is not running.
        if (m_turnOverUndrawnSince == std::chrono::microseconds{})
            m_turnOverUndrawnSince = now;
        // The exchange comes after the &&, so the flag is set only once the limit is reached,
        // together with the fault.
        if (now - m_turnOverUndrawnSince >= LastingMismatches::limit && !std::exchange(m_turnOverUndrawnReported, true))
            faults << Fault{.item = drawn.yourTurn,
                            .kind = "turn-over-undrawn-trick",
                            .detail = "the player's turn is announced over a trick that is not wholly drawn"};
    }
    return faults;
}
