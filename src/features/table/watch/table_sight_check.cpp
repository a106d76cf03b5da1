/*
 * Compares what the state holds of the table with what one frame drew, in both directions, and
 * turns each difference into a TableMismatch. compare() keeps nothing between calls: it runs the
 * checks for cards, marks, crowns, counts and words in turn and gathers their findings in one
 * list. LastingMismatches::update() takes such a list with the time of the frame and passes on
 * what has outlasted the limit. The two are joined only by the key, which tells an old mismatch
 * from a new one, so a key that changes from frame to frame starts its time again.
 */
#include "features/table/watch/table_sight_check.h"

#include <QLineF>

#include <algorithm>

namespace {

QString at(QPointF point)
{
    return QString("(%1, %2)").arg(qRound(point.x())).arg(qRound(point.y()));
}

// The bound is inclusive, so two equal points are near even with a reach of 0.
bool near(QPointF a, QPointF b, double reach)
{
    return QLineF(a, b).length() <= reach;
}

// The seat whose trick place the point is at, the nearest if two reach it.
std::optional<std::pair<HokmSeat, QPointF>> trickPlaceAt(const TableHoldings& held, QPointF point)
{
    std::optional<std::pair<HokmSeat, QPointF>> nearest;
    for (const auto& place : held.trickPlaces) {
        // Only a strictly shorter distance replaces the best so far, so of two places equally far
        // off the earlier in the list stays. With a reach of 40 and places 30 and 12 away, the one
        // at 12 is taken; a place 41 away is not considered.
        if (near(place.second, point, held.trickReach)
            && (!nearest || QLineF(place.second, point).length() < QLineF(nearest->second, point).length()))
            nearest = place;
    }
    return nearest;
}

// Used for the detail of a mismatch: it names what should have been at the seat's place, or
// "nothing" if that seat has not played.
QString heldAt(const TableHoldings& held, HokmSeat seat)
{
    const auto play = std::ranges::find(held.trick, seat, &TableHoldings::Play::seat);
    return play == held.trick.end() ? "nothing" : play->face;
}

// Where the state holds the face, for a card drawn where it does not.
QString whereHeld(const TableHoldings& held, const QString& face)
{
    if (std::ranges::find(held.hand, face, &TableHoldings::Card::face) != held.hand.end())
        return "it holds it in the player's hand";
    if (const auto play = std::ranges::find(held.trick, face, &TableHoldings::Play::face); play != held.trick.end())
        return "it holds it at the trick place of " + seatName(play->seat);
    return "it holds it nowhere in sight";
}

// Each drawn card tries to claim one holding, in the order trick, hand, card set aside, flight,
// and a claimed holding can't be claimed again. If the hand holds a face once and two cards draw
// it, the first takes the hand's entry, the second finds it taken, and unless a later step accepts
// it, it becomes an "unheld-card". What no card drew is looked for afterwards, by face alone.
void compareCards(const TableHoldings& held, const TableSight& drawn, QList<TableMismatch>& found)
{
    QList<bool> playDrawn(held.trick.size(), false);
    QList<bool> handDrawn(held.hand.size(), false);
    bool cutDrawn = false;
    // A copy, since claimed flights are taken out of it while the full list is still needed for
    // the details below.
    QList<QString> flights = held.inFlight;
    // The trick's cards in the order they were drawn, to be set against the order of play.
    QList<qsizetype> trickDrawOrder;

    for (const auto& card : drawn.cards) {
        // A card that shows no face can't be matched by face, so it claims nothing and is no
        // mismatch either.
        if (!card.faceUp || card.face.isEmpty())
            continue;
        const auto place = trickPlaceAt(held, card.center);
        if (place) {
            // Seat and face must both fit. The right face at another seat's place fails here and
            // goes on to the later steps.
            const auto play = std::ranges::find_if(held.trick, [&](const TableHoldings::Play& p) {
                return p.seat == place->first && p.face == card.face;
            });
            // When no play was found this is the size of the trick, one past the last flag, so the
            // test against end() must come before playDrawn is read.
            const auto index = play - held.trick.begin();
            if (play != held.trick.end() && !playDrawn[index]) {
                playDrawn[index] = true;
                trickDrawOrder << index;
                continue;
            }
        }
        // A card of the hand may lie at a trick place only where the fan puts it, as it does on a small window; else
        // anywhere, as in the pointer's grip or in the fan from which the trump is chosen.
        const auto handCard = std::ranges::find_if(held.hand, [&](const TableHoldings::Card& c) {
            return c.face == card.face && (!place || near(c.center, card.center, held.handReach));
        });
        // The flag is set by the same test that reads it. The first card with this face passes and
        // is done; a second one gets true back and falls through to the steps below.
        if (handCard != held.hand.end() && !std::exchange(handDrawn[handCard - held.hand.begin()], true))
            continue;
        // The card set aside never moves from its place beside the trick.
        if (held.cutCard && held.cutCard->face == card.face && near(held.cutCard->center, card.center, held.handReach)
            && !std::exchange(cutDrawn, true))
            continue;
        // A card in the air may be anywhere on its way, but is drawn once.
        if (const auto flight = flights.indexOf(card.face); flight >= 0) {
            // Takes out one entry only, so a face listed twice in the air may be drawn twice.
            flights.removeAt(flight);
            continue;
        }
        // What else the state holds of the table's cards, that the picture be read against it.
        const auto inTheAir =
            held.inFlight.isEmpty() ? QString() : "; in the air: " + QStringList(held.inFlight).join(", ");
        TableMismatch mismatch{.kind = "unheld-card", .item = card.item};
        if (place) {
            // The seat is part of the key, so a card that turns up wrongly at another seat's place
            // is a new mismatch with its own time.
            mismatch.key = "unheld:" + card.face + "@trick:" + seatName(place->first);
            mismatch.detail = QString("%1 is drawn at the trick place of %2 %3, where the state holds %4")
                                  .arg(card.face, seatName(place->first), at(card.center), heldAt(held, place->first))
                + inTheAir;
        } else {
            // The position goes into the detail but not into the key, so a stray card that moves
            // keeps one key and its time runs on.
            mismatch.key = "unheld:" + card.face;
            mismatch.detail = QString("%1 is drawn at %2, where the state holds no card; %3")
                                  .arg(card.face, at(card.center), whereHeld(held, card.face))
                + inTheAir;
        }
        found << mismatch;
    }

    // The list holds indexes into the order of play, so it must rise. Plays A, B, C drawn as B, A,
    // C give 1, 0, 2 and are reported; A and C alone give 0, 2, which is in order, and the absent
    // B is left to the check below.
    if (!std::ranges::is_sorted(trickDrawOrder)) {
        QStringList drawnOrder, played;
        for (const auto index : trickDrawOrder)
            drawnOrder << held.trick[index].face;
        for (const auto& play : held.trick)
            played << play.face;
        found << TableMismatch{.key = "trick-order:" + drawnOrder.join(','),
                               .kind = "trick-order",
                               .detail = QString("the trick is drawn in the order %1, and was played %2")
                                             .arg(drawnOrder.join(", "), played.join(", "))};
    }

    // Every face that the state holds is drawn by some card face up, resting or in flight.
    QSet<QString> facesDrawn;
    for (const auto& card : drawn.cards) {
        // Place plays no part here: a face drawn in the wrong spot counts as drawn, so it is
        // reported above as unheld and not a second time as undrawn.
        if (card.faceUp)
            facesDrawn.insert(card.face);
    }
    for (const auto& face : held.faces()) {
        if (!facesDrawn.contains(face))
            found << TableMismatch{.key = "undrawn:" + face,
                                   .kind = "undrawn-card",
                                   .detail = QString("the state holds %1, which no card has drawn").arg(face),
                                   .missingFace = face};
    }
}

// The pointer stands for whether the mark was drawn: null means it was not. In that case the
// mismatch carries a null item as well.
void compareMark(const char* name, bool held, const QObject* drawn, QList<TableMismatch>& found)
{
    if (held == (drawn != nullptr))
        return;
    found << TableMismatch{
        .key = QString("mark:") + name,
        .kind = "unheld-mark",
        .detail =
            QString(held ? "the state shows %1, which is not drawn" : "%1 is drawn while the state hides it").arg(name),
        .item = drawn};
}

// Each side is searched for counts that the other lacks, and a match needs the same number within
// reach. If the state holds 3 where 2 is drawn, two mismatches come out: the 2 that is not held
// and the 3 that is not drawn. The "-held" in the second key keeps the two apart.
void compareCounts(const char* name, const QList<TableCount>& held, const QList<TableCount>& drawn, double reach,
                   QList<TableMismatch>& found)
{
    const auto sameAs = [reach](const TableCount& count) {
        return [&count, reach](const TableCount& other) {
            return other.count == count.count && near(other.center, count.center, reach);
        };
    };
    for (const auto& count : drawn) {
        if (std::ranges::none_of(held, sameAs(count)))
            found << TableMismatch{.key = QString("%1:%2@%3").arg(name).arg(count.count).arg(at(count.center)),
                                   .kind = "unheld-mark",
                                   .detail = QString("%1 %2 is drawn at %3, where the state holds no such count")
                                                 .arg(name)
                                                 .arg(count.count)
                                                 .arg(at(count.center)),
                                   .item = count.item};
    }
    for (const auto& count : held) {
        if (std::ranges::none_of(drawn, sameAs(count)))
            found << TableMismatch{.key = QString("%1-held:%2@%3").arg(name).arg(count.count).arg(at(count.center)),
                                   .kind = "unheld-mark",
                                   .detail = QString("the state holds %1 %2 at %3, which is not drawn")
                                                 .arg(name)
                                                 .arg(count.count)
                                                 .arg(at(count.center))};
    }
}

// What a seat shows in words, as a bubble or a gift, both ways.
void compareSaid(const char* name, const QList<std::pair<HokmSeat, QString>>& held,
                 const QList<TableSight::Said>& drawn, QList<TableMismatch>& found)
{
    for (const auto& said : drawn) {
        // Seat and words must both be equal, so a bubble with old words is a mismatch even at the
        // right seat.
        if (!held.contains(std::pair(said.seat, said.what)))
            found << TableMismatch{.key = QString("%1:%2:%3").arg(name, seatName(said.seat), said.what),
                                   .kind = "unheld-mark",
                                   .detail = QString("%1 %2 is drawn at %3, where the state holds %4")
                                                 .arg(name, said.what, seatName(said.seat))
                                                 .arg([&] {
                                                     // Names the first thing held for that seat, or
                                                     // "none", so that the detail shows both sides.
                                                     for (const auto& [seat, what] : held)
                                                         if (seat == said.seat)
                                                             return what;
                                                     return QString("none");
                                                 }()),
                                   .item = said.item};
    }
    for (const auto& [seat, what] : held) {
        const bool shown = std::ranges::any_of(
            drawn, [&](const TableSight::Said& said) { return said.seat == seat && said.what == what; });
        if (!shown)
            found << TableMismatch{
                .key = QString("%1-held:%2:%3").arg(name, seatName(seat), what),
                .kind = "unheld-mark",
                .detail = QString("the state holds %1 %2 at %3, which is not drawn").arg(name, what, seatName(seat))};
    }
}

} // namespace

// Cards in the air are left out, so a flight that no card draws is not reported as undrawn.
QList<QString> TableHoldings::faces() const
{
    QList<QString> all;
    for (const auto& card : hand)
        all << card.face;
    for (const auto& play : trick)
        all << play.face;
    if (cutCard)
        all << cutCard->face;
    return all;
}

// Keys are built from this name, so two seats must not share one, or their mismatches would share
// one time as well.
QString seatName(HokmSeat seat)
{
    return seatNames.nameOf(seat);
}

QList<TableMismatch> TableSightCheck::compare(const TableHoldings& held, const TableSight& drawn)
{
    QList<TableMismatch> found;
    compareCards(held, drawn, found);
    compareMark("yourTurnHint", held.yourTurn, drawn.yourTurn, found);
    compareMark("handWonHint", held.handWon, drawn.handWon, found);
    compareMark("handLostHint", held.handLost, drawn.handLost, found);
    for (const auto& [seat, item] : drawn.crowned) {
        // With no hakem the optional is empty and differs from every seat, so any crown drawn is
        // then a mismatch.
        if (held.hakem != seat)
            found << TableMismatch{.key = "crown:" + seatName(seat),
                                   .kind = "unheld-mark",
                                   .detail = "the hakem's crown is drawn on " + seatName(seat) + ", who is not hakem",
                                   .item = item};
    }
    // The test for a hakem must come first, as the value is read right after it.
    if (held.hakem
        && std::ranges::find(drawn.crowned, *held.hakem, &std::pair<HokmSeat, const QObject*>::first)
            == drawn.crowned.end())
        found << TableMismatch{.key = "crown-held:" + seatName(*held.hakem),
                               .kind = "unheld-mark",
                               .detail = "the state makes " + seatName(*held.hakem)
                                   + " hakem, and no crown is drawn on that seat"};
    // A count keeps to its place, so a little slack covers rounding and a frame's lag.
    constexpr double countReach = 6;
    compareCounts("trickCount", held.pileCounts, drawn.pileCounts, countReach, found);
    compareCounts("scoreBadge", held.scores, drawn.scores, countReach, found);
    compareSaid("bubble", held.bubbles, drawn.bubbles, found);
    compareSaid("gift", held.gifts, drawn.gifts, found);
    return found;
}

// Call it for each frame judged, even with an empty list: a key that is absent from one call is
// forgotten, and if it comes back its time starts from zero and it can be reported again.
QList<TableMismatch> LastingMismatches::update(std::chrono::microseconds now, const QList<TableMismatch>& mismatches)
{
    QSet<QString> present;
    QList<TableMismatch> lasting;
    for (const auto& mismatch : mismatches) {
        present.insert(mismatch.key);
        // The time is set only at the first sighting; setting it again in later frames would keep
        // the age at zero.
        if (!m_since.contains(mismatch.key))
            m_since.insert(mismatch.key, {.at = now});
        auto& since = m_since[mismatch.key];
        // The age must exceed the limit of 100 ms: a mismatch first seen at 1000 ms is still held
        // back at 1100 ms and is reported at 1116 ms as lasting 116 ms. The flag is touched only
        // once the age test has passed, and of two mismatches with one key only the first is
        // reported.
        if (now - since.at > limit && !std::exchange(since.reported, true)) {
            auto said = mismatch;
            said.detail += QString(", for %1 ms").arg((now - since.at).count() / 1000);
            lasting << said;
        }
    }
    m_since.removeIf([&](const auto& entry) { return !present.contains(entry.key()); });
    return lasting;
}
