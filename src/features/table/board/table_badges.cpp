/*
 * Works out the counters of a scene, one list for tricks and one for scores. Both lists keep a
 * badge for each side and only mark it hidden, so a side's row stays in its place. While a
 * celebration runs, the scoring side's badge is also swollen and counted up.
 */
#include "features/table/board/table_badges.h"

#include "features/table/cards/table_scene.h"
#include "features/table/geometry/won_trick_piles.h"
#include "widgets/theme/curves.h"

namespace TableBadges {
namespace {

using enum HokmPhase;

// One side's score is enough to show the badges of both.
bool showsScores(const TableScene& scene)
{
    const auto hasScored = [&](TableSide side) { return side.score(scene.state) > 0; };
    return scene.showsPiles() || scene.isIn(sortingHands, roundEnd, gameEnd)
        || std::ranges::any_of(TableSide::allIn(scene.state), hasScored);
}

void celebrate(TableBadge& badge, int delta, double t)
{
    constexpr double largestAt = 0.45;
    // Grows from 1 to 2 at t = 0.45 and shrinks back to 1; both halves give 2 where they meet.
    badge.scale =
        t <= largestAt ? 1 + Ease::outCubic(t / largestAt) : 2 - Ease::inCubic(Ease::interval(t, largestAt, 1));
    // Adds to the score already in the badge. With a score of 3 and a delta of 2, t = 0.26 is
    // halfway, eased to 0.875, so 1.75 rounds to 2 and the badge shows 5.
    badge.count += qRound(delta * Ease::outCubic(Ease::interval(t, 0.12, 0.4)));
}

} // namespace

std::vector<TableBadge> tricks(const TableScene& scene)
{
    std::vector<TableBadge> badges;
    for (const auto side : TableSide::allIn(scene.state)) {
        const int count = side.tricksInPile(scene.state);
        badges.push_back(
            {.visible = scene.showsPiles() && count > 0,
             .center = HokmWonTrickPileGeometry::fanCenterOnBoard(scene.geometry.felt(), side.orientation()),
             .count = count});
    }
    return badges;
}

std::vector<TableBadge> scores(const TableScene& scene, std::optional<double> celebration)
{
    const auto& [state, geometry] = scene;
    std::vector<TableBadge> badges;
    for (const auto side : TableSide::allIn(state)) {
        const bool isScoring = TableSide::scoringIn(state) == side;
        // A scoring side that took no tricks has its badge hidden during this phase.
        const bool collectsNothing = isScoring && scene.isIn(handScoreCollect) && side.tricks(state) == 0;
        TableBadge badge{
            .visible = showsScores(scene) && !collectsNothing,
            .center = HokmWonTrickPileGeometry::handBadgeCenter(geometry, side, scene.cardsHeldBy(HokmSeat::you)),
            .count = side.score(state),
        };
        if (isScoring && celebration)
            celebrate(badge, state.table.handScoreCollect.value_or(HokmHandScoreCollect{}).delta, *celebration);
        badges.push_back(badge);
    }
    return badges;
}

} // namespace TableBadges
