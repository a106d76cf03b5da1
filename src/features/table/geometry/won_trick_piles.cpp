/*
 * Works out which sides take tricks, how many tricks and points each has, and where its pile and
 * badge lie. A TableSide is made from the game state, and its orientation then selects the corner
 * and the direction in which the geometry functions lay out the ring. The same code serves teams
 * and single players, told apart by isTeam.
 */
#include "features/table/geometry/won_trick_piles.h"

#include "hokm/hokm_game_state.h"
#include "hokm/layout/hokm_fan_layout.h"

#include <numbers>

namespace {

using enum WonTrickFanOrientation;
using std::numbers::pi;

constexpr double ringRadius = 0.58;
constexpr double slotScale = 0.92;
// Twelve slots share 97% of a circle, 29.1 degrees apart. Slot 12 therefore lands 10.8 degrees
// short of slot 0 instead of exactly on it.
constexpr double anglePerSlot = 0.97 * 2 * pi / 12;
constexpr double feltInset = 0.11;

double fanBoxSize(double cardWidth)
{
    // Twice the reach from the centre: the ring's radius with a small margin, plus slightly more
    // than half the height of a scaled card.
    return 2 * ((ringRadius + 0.03) * cardWidth + slotScale * 0.52 * HokmFanLayout::cardHeightFor(cardWidth));
}

double slotAngle(WonTrickFanOrientation orientation, int slot)
{
    const double first = orientation == bottomHorizontal ? pi : orientation == topHorizontal ? 0 : -pi / 2;
    // The two vertical fans start at the same angle and run in opposite directions, so they mirror
    // each other.
    return first + (orientation == topLeftVertical ? slot : -slot) * anglePerSlot;
}

int countOf(TableSide side, const TeamCounts& teams, const SeatCounts& seats)
{
    return side.isTeam ? teams[teamIndex(side.seat)] : seats[side.seat];
}

} // namespace

QList<TableSide> TableSide::allIn(const HokmGameState& state)
{
    // The partner's seat is left out, as nobody sits there at a table of three.
    if (state.isThreePlayer())
        return {{HokmSeat::you, false}, {HokmSeat::opponentRight, false}, {HokmSeat::opponentLeft, false}};
    return {{HokmSeat::you}, {HokmSeat::opponentRight}};
}

TableSide TableSide::of(HokmSeat seat, const HokmGameState& state)
{
    // The team index is cast to a seat, so the first two seats must belong to teams 0 and 1 in
    // that order. Both members of a team then give equal sides, which the comparison in
    // tricksInPile() needs.
    return state.isThreePlayer() ? TableSide{seat, false} : TableSide{HokmSeat(teamIndex(seat))};
}

std::optional<TableSide> TableSide::scoringIn(const HokmGameState& state)
{
    const auto scoring = state.table.handScoreCollect.value_or(HokmHandScoreCollect{});
    if (state.isThreePlayer() && scoring.seat)
        return of(*scoring.seat, state);
    if (!state.isThreePlayer() && scoring.team)
        return TableSide{HokmSeat(*scoring.team)};
    // Also reached when a collection is present but names no seat at a table of three, or no team
    // at a table of four.
    return std::nullopt;
}

int TableSide::tricks(const HokmGameState& state) const
{
    // The server's count decides how many cards are drawn.
    return std::clamp(countOf(*this, state.rules.teamTricks, state.rules.playerTricks), 0, fullDeckSize);
}

int TableSide::tricksInPile(const HokmGameState& state) const
{
    // Only the scoring side's pile is emptied; the others keep theirs during this phase.
    if (state.phase == HokmPhase::handScoreCollect && scoringIn(state) == *this)
        return 0;
    const auto& collect = state.table.trickCollect;
    // While a trick is being collected, the counts come from the collection, since the rules'
    // totals may already include it.
    return std::clamp(countOf(*this, collect ? collect->pileTeamTricks : state.rules.teamTricks,
                              collect ? collect->pilePlayerTricks : state.rules.playerTricks),
                      0, fullDeckSize);
}

int TableSide::score(const HokmGameState& state) const
{
    return countOf(*this, state.rules.teamScores, state.rules.playerScores);
}

WonTrickFanOrientation TableSide::orientation() const
{
    // This also catches the player's own seat at a table of three, so that pile lies at the bottom
    // in both games.
    if (teamIndex(seat) == 0)
        return bottomHorizontal;
    if (isTeam)
        return topHorizontal;
    return seat == HokmSeat::opponentLeft ? topLeftVertical : topRightVertical;
}

namespace HokmWonTrickPileGeometry {

double pileCardWidth(QRectF felt)
{
    return HokmPlayLayout::feltPileCardWidth(felt.height());
}

double slotCardWidth(QRectF felt)
{
    return slotScale * pileCardWidth(felt);
}

QPointF fanCenterOnBoard(QRectF felt, WonTrickFanOrientation orientation)
{
    const double half = fanBoxSize(pileCardWidth(felt)) / 2;
    const double dx = feltInset * felt.width() + half;
    const double dy = feltInset * felt.height() + half;
    const bool isLeft = orientation == bottomHorizontal || orientation == topLeftVertical;
    // Our pile goes to the bottom left. The rival team and the right opponent share the top right
    // corner, but they belong to different table sizes and never meet.
    return {isLeft ? felt.left() + dx : felt.right() - dx,
            orientation == bottomHorizontal ? felt.bottom() - dy : felt.top() + dy};
}

WonTrickFanCardPose slotOnBoard(QRectF felt, WonTrickFanOrientation orientation, int slot)
{
    const double angle = slotAngle(orientation, slot);
    const auto spoke = HokmFanLayout::rotated({ringRadius * pileCardWidth(felt), 0}, angle);
    // The extra quarter turn lines up the long side of the card with its spoke.
    return {fanCenterOnBoard(felt, orientation) + spoke, angle + pi / 2};
}

QPointF handBadgeCenter(const TableGeometry& geometry, TableSide side, int cardsInOwnHand)
{
    const bool isOurs = side.seat == HokmSeat::you;
    if (side.isTeam)
        return isOurs ? geometry.layout.ourHandBadgeCenter() : geometry.layout.theirHandBadgeCenter();
    // Alone among the badges, this one depends on the number of cards in the hand.
    if (isOurs)
        return HokmFanLayout::threePlayerYouHandBadgeCenter(geometry.board(), cardsInOwnHand, geometry.cardWidth);

    const auto felt = geometry.felt();
    return {side.seat == HokmSeat::opponentLeft ? felt.left() : felt.right(),
            felt.top() + 0.2 * felt.height() + HokmFanLayout::cardHeightFor(pileCardWidth(felt)) / 2};
}

} // namespace HokmWonTrickPileGeometry
