/*
 * Lays out the cards that are not moving, and leaves out those that FlyingCards draws at the
 * moment, so that no card appears twice. The deck gives way to a deal or slam flight, and the
 * trick to its collection or to the one card still on its way. deckPile() and inFan() also serve
 * the flights, which is why a card does not jump when it changes from moving to resting.
 */
#include "features/table/cards/resting_cards.h"

#include "features/table/geometry/won_trick_piles.h"

namespace RestingCards {
namespace {

using enum HokmPhase;

// Each seat's fan and pile has a band of the stacking order to itself.
constexpr int band = 100;
// With seat value 2, card 4 of the fan gets z 304 and slot 4 of the pile gets 704. An index must
// stay below 100, or it runs into the next band. The deck starts at 0, beneath them all.
constexpr int firstFanBand = 1;
constexpr int firstPileBand = 5;

// A flight draws the deck itself.
int cardsInDeck(const TableScene& scene)
{
    const auto& state = scene.state;
    if (state.isDealFlying() || state.isSlamCollectFlying())
        return 0;
    // After a slam collection its own count takes precedence over deckRemaining. In phases not
    // named here there is no deck.
    if (scene.isIn(collectingForSecondDeal, roundTricksCollect) && state.table.slamCollectDeckCount > 0)
        return state.table.slamCollectDeckCount;
    return scene.isIn(initialDeal, secondDeal, roundEnd, roundTricksCollect) ? state.table.deckRemaining : 0;
}

CardSprites fanOf(const TableScene& scene, HokmSeat seat)
{
    CardSprites cards;
    const auto fan = scene.fanOf(seat, scene.cardsHeldBy(seat));
    for (int index = 0; index < fan.count; ++index) {
        cards << inFan(scene.geometry, fan, HokmFanLayout::poseAt(fan, index));
        cards.last().z = (firstFanBand + int(seat)) * band + index;
    }
    return cards;
}

CardSprites pileOf(const TableScene& scene, TableSide side)
{
    CardSprites cards;
    const auto felt = scene.geometry.felt();
    for (int slot = 0; slot < side.tricksInPile(scene.state); ++slot) {
        const auto pose = HokmWonTrickPileGeometry::slotOnBoard(felt, side.orientation(), slot);
        cards << CardSprite{.z = (firstPileBand + int(side.seat)) * band + slot,
                            .center = pose.center,
                            .angle = pose.angle,
                            .width = HokmWonTrickPileGeometry::slotCardWidth(felt),
                            .elevation = 1};
    }
    return cards;
}

} // namespace

CardSprites faceDown(const TableScene& scene)
{
    auto cards = deckPile(scene.geometry, cardsInDeck(scene), 0);
    // The first seat is skipped, as PlayerHand draws that fan.
    for (const auto seat : scene.state.rules.config.seats().subspan(1))
        cards << fanOf(scene, seat);
    if (scene.showsPiles()) {
        for (const auto side : TableSide::allIn(scene.state))
            cards << pileOf(scene, side);
    }
    return cards;
}

CardSprites trick(const TableScene& scene)
{
    const auto& state = scene.state;
    if (state.table.trickCollectAnimating())
        return {};

    CardSprites cards;
    const auto* flight = scene.playFlight();
    for (int z = 0; const auto& [seat, card] : state.rules.currentTrick) {
        // Both seat and card must match. The skipped card still uses up its z, so the cards around
        // it keep theirs when it lands.
        const bool isFlying = flight && flight->seat == seat && flight->card == card;
        if (!isFlying) {
            cards << CardSprite{.z = z,
                                .face = card,
                                .center = scene.geometry.trickPlayCenter(seat),
                                .width = scene.geometry.trickCardWidth,
                                .elevation = 8};
        }
        ++z;
    }
    return cards;
}

CardSprites deckPile(const TableGeometry& geometry, int count, int z)
{
    constexpr QPointF step(-0.55, 0.45);
    const int shown = std::min(count, 4);
    CardSprites cards;
    // Each level moves slightly left and down: the fourth lies at (-1.65, 1.35) from the centre.
    // With four shown, the elevation falls from 6 to 3. A count of zero gives an empty list.
    for (int level = 0; level < shown; ++level) {
        cards << CardSprite{.z = z + level,
                            .center = geometry.center() + level * step,
                            .width = geometry.cardWidth,
                            .elevation = 2 + shown - level};
    }
    return cards;
}

CardSprite inFan(const TableGeometry& geometry, const HokmFan& fan, FanCardPose pose)
{
    return CardSprite{.angle = HokmFanLayout::globalCardAngleFromPose(pose, fan.seat), .width = fan.cardWidth}
        .standingAt(HokmFanLayout::cardBottomCenterOnBoardFromPose(geometry.board(), fan, pose));
}

} // namespace RestingCards
