/*
 * Keeps one scene, made of the game state and the geometry, and derives from it what the table
 * draws. show() replaces the state and layOut() the geometry, and each then calls refresh(), which
 * rebuilds seats, cards, badges and notices. Between states, each advance of the motions leads to
 * refreshMotions() alone, which redoes the flying cards, the score badges and a hand being sorted.
 * attach() connects a match: its states and turn clock come in, and the player's choices and the
 * ended motions go back.
 */
#include "features/table/board/table_board_view_model.h"

#include "features/table/cards/resting_cards.h"
#include "services/match/authoritative_hokm_controller.h"

namespace {

// Until the view says how large it is.
constexpr QSizeF usualWindow(1280, 720);

} // namespace

// The scene is declared ahead of the motions and the hand, because both are built from it.
TableBoardViewModel::TableBoardViewModel(GameplayLevel level, QString tableAsset)
    : m_level(std::move(level))
    , m_tableAsset(std::move(tableAsset))
    , m_scene{.geometry = TableGeometry::forWindow(usualWindow)}
{
    watch(m_motions.advanced(), [this] { refreshMotions(); });
}

void TableBoardViewModel::show(const HokmGameState& state)
{
    m_scene.state = state;
    // The motions follow once the scene has the new state, and before refresh() reads their cards
    // and progress.
    m_motions.follow();
    refresh();
}

void TableBoardViewModel::attach(AuthoritativeHokmController& match)
{
    // The handlers hold the match by reference, so it has to live as long as they can be called.
    watch(match.changed(), [this, &match] { show(match.state()); });
    watch(match.turnClock(), [this](const HokmTurnClock& clock) {
        m_turnClock = clock;
        Q_EMIT turnClockChanged();
    });
    watch(m_motions.ended(), [&match](MotionKind kind) { match.motionEnded(kind); });
    watch(m_hand.selected(), [&match](const std::optional<QString>& cardId) { match.selectCard(cardId); });
    watch(m_hand.played(), [&match](PlayingCard card, std::optional<QPointF> from) { match.playCard(card, from); });
    // The watches report later changes; this shows the state that the match has already.
    show(match.state());
}

void TableBoardViewModel::layOut(QSizeF window)
{
    const auto geometry = TableGeometry::forWindow(window);
    // An empty board is turned away before the exchange, so the last usable geometry stays. The
    // exchange stores the new geometry and returns the old one, so an unchanged layout ends here
    // without a signal.
    if (geometry.board().isEmpty() || std::exchange(m_scene.geometry, geometry) == geometry)
        return;
    Q_EMIT geometryChanged();
    refresh();
}

int TableBoardViewModel::timedSeat() const
{
    // Tests whether there is a progress, not how large it is: a seat whose time has run down to 0
    // is still timed.
    return m_turnClock.seat && m_turnClock.progressFor(*m_turnClock.seat) ? int(*m_turnClock.seat) : -1;
}

double TableBoardViewModel::turnProgress() const
{
    return m_turnClock.seat ? m_turnClock.progressFor(*m_turnClock.seat).value_or(0) : 0;
}

QStringList TableBoardViewModel::everyFace()
{
    QStringList faces;
    for (const auto suit : allSuits) {
        // Relies on the ranks being numbered from 0 without gaps, with the ace last.
        for (int rank = 0; rank <= static_cast<int>(CardRank::ace); ++rank)
            faces.append(PlayingCard{suit, static_cast<CardRank>(rank)}.id());
    }
    return faces;
}

TableHoldings TableBoardViewModel::holdings() const
{
    const auto& state = m_scene.state;
    const auto& geometry = m_scene.geometry;
    TableHoldings held{.trickReach = geometry.trickCardWidth / 2,
                       .handReach = geometry.cardWidth / 2,
                       .yourTurn = m_notices.yourTurn,
                       .handWon = m_notices.handWon,
                       .handLost = m_notices.handLost};
    if (state.humanCanSeeOwnCards()) {
        const auto fan = m_hand.shownCards();
        for (const auto& card : state.rules.hands[HokmSeat::you]) {
            // The rules say which cards are held, and the fan only where they are. A card missing
            // from the fan is still listed, at (0, 0).
            const auto sprite = std::ranges::find(fan, std::optional(card), &CardSprite::face);
            held.hand << TableHoldings::Card{.face = card.id(),
                                             .center = sprite != fan.end() ? sprite->center : QPointF()};
        }
    }
    // The same cards, at the same places, that the trick's layer is given.
    for (const auto& card : RestingCards::trick(m_scene)) {
        const auto play = std::ranges::find(state.rules.currentTrick, *card.face, &HokmTrickPlay::card);
        held.trick << TableHoldings::Play{.seat = play->seat, .face = card.cardId()};
    }
    for (const auto& plate : m_seats.rows()) {
        const auto seat = static_cast<HokmSeat>(plate.seatIndex());
        if (!plate.empty())
            held.trickPlaces << std::pair(seat, geometry.trickPlayCenter(seat));
        if (plate.hakem)
            held.hakem = seat;
        if (!plate.giftEmoji.isEmpty() && !plate.disconnected())
            held.gifts << std::pair(seat, plate.giftEmoji);
    }
    if (!m_notices.cutCardId.isEmpty())
        held.cutCard = TableHoldings::Card{.face = m_notices.cutCardId, .center = geometry.cutCard().center()};
    // Backs and fully transparent cards are left out.
    for (const auto& card : m_motions.cards()) {
        if (card.face && card.opacity > 0)
            held.inFlight << card.cardId();
    }
    // Each badge list is paired with the counts it fills. Hidden badges keep their rows in the
    // model but are not counted here.
    for (const auto& [badges, counts] : {std::pair(&m_trickBadges, &held.pileCounts), {&m_scoreBadges, &held.scores}}) {
        for (const auto& badge : badges->rows()) {
            if (badge.visible)
                *counts << TableCount{.center = badge.center, .count = badge.count};
        }
    }
    return held;
}

void TableBoardViewModel::refresh()
{
    m_seats.replace(SeatPlate::allIn(m_scene));
    m_hand.refresh();
    m_faceDown.show(RestingCards::faceDown(m_scene));
    m_trick.show(RestingCards::trick(m_scene));
    m_trickBadges.replace(TableBadges::tricks(m_scene));
    refreshMotions();
    update(m_drama, TrumpDrama::of(m_scene.state));
    update(m_notices, TableNotices::of(m_scene));
    // Depends on the geometry and the cards dealt per player, not on those still held, so it stays
    // put as the hand empties.
    update(m_handTop, fullHandTop());
}

double TableBoardViewModel::fullHandTop() const
{
    // The middle card stands highest.
    const auto fan = m_scene.fanOf(HokmSeat::you, m_scene.state.rules.config.cardsPerPlayer());
    // With 13 cards, 13 / 2 picks index 6, the seventh, with six on either side.
    const auto card = RestingCards::inFan(m_scene.geometry, fan, HokmFanLayout::poseAt(fan, fan.count / 2));
    return card.center.y() - HokmFanLayout::cardHeightFor(card.width) / 2;
}

void TableBoardViewModel::refreshMotions()
{
    m_flying.show(m_motions.cards());
    m_scoreBadges.replace(TableBadges::scores(m_scene, m_motions.progressOf(MotionKind::handWinCelebrate)));
    // A sort moves the cards of the hand itself, which no other call here updates.
    if (m_motions.progressOf(MotionKind::handSort))
        m_hand.refresh();
}
