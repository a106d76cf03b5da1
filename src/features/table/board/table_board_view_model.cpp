#include "features/table/board/table_board_view_model.h"

#include "features/table/cards/resting_cards.h"
#include "services/match/authoritative_hokm_controller.h"

namespace {

// Until the view says how large it is.
constexpr QSizeF usualWindow(1280, 720);

QStringList facesShownBy(const HokmGameState& state)
{
    QStringList faces;
    if (state.humanCanSeeOwnCards()) {
        for (const auto& card : state.rules.hands[HokmSeat::you])
            faces.append(card.id());
    }
    // A trick being gathered turns its cards over on their way to the pile.
    if (state.table.trickCollectAnimating)
        return faces;
    for (const auto& play : state.rules.currentTrick)
        faces.append(play.card.id());
    return faces;
}

} // namespace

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
    m_motions.follow();
    refresh();
}

void TableBoardViewModel::attach(AuthoritativeHokmController& match)
{
    watch(match.changed(), [this, &match] { show(match.state()); });
    watch(match.turnClock(), [this](const HokmTurnClock& clock) {
        m_turnClock = clock;
        Q_EMIT turnClockChanged();
    });
    watch(m_motions.ended(), [&match](MotionKind kind) { match.motionEnded(kind); });
    watch(m_hand.selected(), [&match](const std::optional<QString>& cardId) { match.selectCard(cardId); });
    watch(m_hand.played(), [&match](PlayingCard card, std::optional<QPointF> from) { match.playCard(card, from); });
    show(match.state());
}

void TableBoardViewModel::layOut(QSizeF window)
{
    const auto geometry = TableGeometry::forWindow(window);
    if (geometry.board().isEmpty() || std::exchange(m_scene.geometry, geometry) == geometry)
        return;
    Q_EMIT geometryChanged();
    refresh();
}

int TableBoardViewModel::timedSeat() const
{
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
        for (int rank = 0; rank <= static_cast<int>(CardRank::ace); ++rank)
            faces.append(PlayingCard{suit, static_cast<CardRank>(rank)}.id());
    }
    return faces;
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
    update(m_handTop, fullHandTop());
    update(m_presentedFaces, facesShownBy(m_scene.state));
}

double TableBoardViewModel::fullHandTop() const
{
    // The middle card stands highest.
    const auto fan = m_scene.fanOf(HokmSeat::you, m_scene.state.rules.config.cardsPerPlayer());
    const auto card = RestingCards::inFan(m_scene.geometry, fan, HokmFanLayout::poseAt(fan, fan.count / 2));
    return card.center.y() - HokmFanLayout::cardHeightFor(card.width) / 2;
}

void TableBoardViewModel::refreshMotions()
{
    m_flying.show(m_motions.cards());
    m_scoreBadges.replace(TableBadges::scores(m_scene, m_motions.progressOf(MotionKind::handWinCelebrate)));
    if (m_motions.progressOf(MotionKind::handSort))
        m_hand.refresh();
}
