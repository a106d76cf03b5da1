/*
 * Turns a scene and a progress value into the sprites of cards in motion. Nothing is kept between
 * calls: each function rebuilds its list from the scene, so the same input gives the same picture
 * and frames may be skipped. Starting poses come from the fan, pile and trick geometry that also
 * places resting cards, which lets a card set off from where it was last drawn. The order in which
 * cards are appended matters, because it decides which card covers which.
 */
#include "features/table/cards/flying_cards.h"

#include "features/table/cards/resting_cards.h"
#include "features/table/geometry/won_trick_piles.h"
#include "hokm/layout/hokm_deal_motion.h"
#include "widgets/theme/curves.h"

#include <cmath>

namespace FlyingCards {
namespace {

namespace Fan = HokmFanLayout;
namespace Pile = HokmWonTrickPileGeometry;
using std::numbers::pi;

// The same direction, reached by at most half a turn.
double shortestTurn(double angle)
{
    // The result lies between -pi and pi, so three quarters of a turn becomes a quarter turn the
    // other way. Scaling the angle by a progress then never spins a card the long way round.
    return std::remainder(angle, 2 * pi);
}

// Peel shifts the starting point out of the deck, flight carries the card from there to its slot,
// and turn rotates it. The three run separately.
CardSprite dealtCard(const TableScene& scene, DealBatch batch, int index, DealCardProgress progress)
{
    const auto& geometry = scene.geometry;
    // The fan is laid out as it will be once the whole batch has landed. A batch of 4 that starts
    // at index 5 aims at slots 5 to 8 of a fan of 9.
    const auto fan = scene.fanOf(batch.seat, batch.handStartIndex + batch.size);
    const int slot = batch.handStartIndex + index;
    const auto from = Fan::dealDeckPeelBottomCenter(batch, index, geometry.center(), geometry.cardSize(),
                                                    Ease::outCubic(progress.peel));
    const auto to = Fan::cardBottomCenterOnBoard(geometry.board(), fan, slot);
    return CardSprite{.angle = shortestTurn(Fan::globalCardAngle(fan, slot)) * Ease::outCubic(progress.turn),
                      .width = geometry.cardWidth,
                      .elevation = 5 + batch.size - index}
        .standingAt(between(from, to, Ease::inOutCubic(progress.flight)));
}

CardSprite startOfPlay(const TableScene& scene, const HokmPlayFlight& flight)
{
    if (flight.startCenter)
        return {.center = *flight.startCenter};
    // The count and index stored in the flight are used, not the present hand, so the slot is the
    // one the card had in the fan it left.
    const auto fan = scene.fanOf(flight.seat, flight.handCount);
    auto start = RestingCards::inFan(scene.geometry, fan, Fan::poseAt(fan, flight.handIndex));
    // The same lift that PlayerHand::spriteOf gives a selected card. Without it the card would
    // drop back before flying.
    if (flight.startLift)
        start.center.ry() -= selectionLift * fan.cardWidth;
    return start;
}

// The newest slot of the winner's pile.
CardSprite arrivingTrickSlot(const TableScene& scene)
{
    const auto felt = scene.geometry.felt();
    if (const auto winner = scene.state.rules.lastTrickWinner) {
        const auto side = TableSide::of(*winner, scene.state);
        // The tally must already include the trick being collected: a count of 3 means slot 2.
        // With no winner or a count of zero the card goes to the middle of the board instead.
        if (const int count = side.tricks(scene.state); count > 0) {
            const auto pose = Pile::slotOnBoard(felt, side.orientation(), count - 1);
            return {.center = pose.center, .angle = pose.angle, .width = Pile::slotCardWidth(felt)};
        }
    }
    return {.center = QRectF({}, scene.geometry.board()).center(), .width = Pile::pileCardWidth(felt)};
}

// Expects an upright card, since the angle is overwritten and not blended. The width stays as it
// is and only the scale changes: a card 60 wide bound for a slot 30 wide ends at scale 0.5.
void carryToPile(CardSprite& card, const CardSprite& slot, double progress)
{
    card.center = between(card.center, slot.center, progress);
    card.scale = std::lerp(1, slot.width / card.width, progress);
    card.angle = slot.angle * progress;
    card.elevation += qRound(2 * progress);
    // Clearing the face shows the back, so the card arrives face down like the rest of the pile.
    if (Ease::inOut(Ease::interval(progress, 0.2, 1)) >= 0.5)
        card.face.reset();
}

// A card of a pile as the pile draws it, so that a card that leaves the pile starts from where it lay.
CardSprite lyingInPile(QRectF felt, TableSide side, int slot)
{
    const auto pose = Pile::slotOnBoard(felt, side.orientation(), slot);
    return {.center = pose.center, .angle = pose.angle, .width = Pile::slotCardWidth(felt), .elevation = 1};
}

// The middle of the lower edge after scaling and turning, the point by which standingAt places a
// sprite.
QPointF bottomOf(const CardSprite& card)
{
    return card.center + Fan::rotated({0, card.scale * Fan::cardHeightFor(card.width) / 2}, card.angle);
}

void sink(CardSprite& card, const CardSprite& slot, double progress)
{
    // Fading is over at 0.45 of the way, well before the carrying card arrives. These cards lie
    // above that card, so they uncover it as they vanish.
    const double depth = Ease::in(Ease::interval(progress, 0, 0.45));
    card.scale = std::lerp(1, slot.width / card.width, depth);
    card.opacity = 1 - depth;
    if (depth >= 0.35)
        card.face.reset();
}

} // namespace

CardSprites deal(const TableScene& scene, const HokmDealFlight& flight, double t)
{
    const DealBatch batch{static_cast<int>(flight.cards.size()), flight.handStartIndex, flight.seat};
    CardSprites cards;
    int inDeck = flight.deckRemaining;
    for (int index = 0; index < batch.size; ++index) {
        const auto progress = Fan::dealCardJourneyProgress(batch, index, t);
        // A card that has not begun to move still belongs to the deck. With 30 remaining and 2
        // cards of a batch of 5 under way, the deck counts 33.
        if (progress.peel == 0 && progress.flight == 0 && progress.turn == 0) {
            ++inDeck;
            continue;
        }
        cards << dealtCard(scene, batch, index, progress);
        if (flight.seat == HokmSeat::you && progress.turn > 0)
            cards.last().face = flight.cards[index];
    }
    // Several batches can be in the air, and the deck must be drawn once only. Appended last, it
    // covers the cards that slide out from under it.
    if (const auto& newest = scene.state.table.lastDealt; newest && newest->dealTick == flight.dealTick)
        cards << RestingCards::deckPile(scene.geometry, inDeck, 0);
    return cards;
}

CardSprites play(const TableScene& scene, const HokmPlayFlight& flight, double t)
{
    const auto& geometry = scene.geometry;
    const auto start = startOfPlay(scene, flight);
    const double progress = Ease::outCubic(t);
    // Drawn at trick width throughout, with a scale that starts at hand size: 90 against 60 begins
    // at 1.5. The flight ends at the centre, width and elevation that RestingCards::trick uses, so
    // the handover does not show.
    return {{
        .face = flight.card,
        .center = between(start.center, geometry.trickPlayCenter(flight.seat), progress),
        .angle = start.angle * (1 - progress),
        .width = geometry.trickCardWidth,
        .scale = std::lerp(geometry.cardWidth / geometry.trickCardWidth, 1, progress),
        .elevation = 8,
    }};
}

CardSprites trickCollect(const TableScene& scene, double t)
{
    constexpr double gatheredAt = 0.42;
    const auto& geometry = scene.geometry;
    // The two phases do not overlap. At t = 0.21 the trick is half gathered and nothing has left;
    // at t = 0.71 it is gathered and the first card is halfway to the pile.
    const double gathering = Ease::inOutCubic(Ease::interval(t, 0, gatheredAt));
    const double leaving = Ease::inOutCubic(Ease::interval(t, gatheredAt, 1));
    const auto slot = arrivingTrickSlot(scene);

    CardSprites cards;
    for (const auto& [seat, face] : scene.state.rules.currentTrick) {
        CardSprite card{.face = face,
                        .center = between(geometry.trickPlayCenter(seat), geometry.center(), gathering),
                        .width = geometry.trickCardWidth};
        if (cards.isEmpty())
            carryToPile(card, slot, leaving);
        else
            sink(card, slot, leaving);
        cards << card;
    }
    return cards;
}

CardSprites handScoreCollect(const TableScene& scene, double t)
{
    const auto side = TableSide::scoringIn(scene.state);
    if (!side)
        return {};
    const auto felt = scene.geometry.felt();
    const auto badge = Pile::handBadgeCenter(scene.geometry, *side, scene.cardsHeldBy(HokmSeat::you));
    const double width = Pile::pileCardWidth(felt);
    const int tricks = side->tricks(scene.state);
    // At least one card hops even without a trick, and at most ten do. With 13 tricks the ten
    // cards are spread over the pile by integer division: slots 0, 1, 2, 3, 5, 6, 7, 9, 10 and 11.
    const int count = std::clamp(tricks, 1, 10);

    CardSprites cards;
    for (int index = 0; index < count; ++index) {
        // Later cards start a little later, but all of them finish at t = 1. With 6 cards, the one
        // at index 3 waits until the eased time is 0.06.
        const double progress = Ease::inOutCubic(Ease::interval(Ease::inOutCubic(t), 0.12 * index / count, 1));
        // A card leaves the pile as it lay there, and straightens on its way.
        const auto lying = tricks > 0 ? std::optional(lyingInPile(felt, *side, index * tricks / count)) : std::nullopt;
        const auto from = lying ? bottomOf(*lying) : badge;
        const double startScale = lying ? lying->width / width : 1;
        // The sine is zero at both ends, so the hop changes neither the start nor the landing.
        // Halfway it lifts the card by 0.35 of its height.
        const QPointF hop(0, -0.35 * Fan::cardHeightFor(width) * std::sin(pi * progress));
        cards << CardSprite{.angle = lying ? shortestTurn(lying->angle) * (1 - progress) : 0,
                            .width = width,
                            .scale = std::lerp(startScale, 1 - 0.22, progress),
                            .elevation = 6 + qRound(4 * progress)}
                     .standingAt(between(from, badge, progress) + hop);
    }
    return cards;
}

CardSprites roundTricksCollect(const TableScene& scene, double t)
{
    const auto& geometry = scene.geometry;
    const double progress = Ease::inOutCubic(t);
    // The cards settle into the deck as the table then draws it, so that nothing jumps when the deck takes over.
    const auto deck = RestingCards::deckPile(geometry, fullDeckSize, 0);

    CardSprites cards;
    for (const auto side : TableSide::allIn(scene.state)) {
        for (int slot = 0; slot < side.tricks(scene.state); ++slot) {
            // It grows from its place in the pile into a card of the deck.
            const auto lying = lyingInPile(geometry.felt(), side, slot);
            // The count runs on across all sides. The first cards take the deck's levels from the
            // bottom up, and the others share the top level.
            const auto& landing = deck[std::min(cards.size(), deck.size() - 1)];
            cards << CardSprite{.center = between(lying.center, landing.center, progress),
                                .angle = shortestTurn(lying.angle) * (1 - progress),
                                .width = geometry.cardWidth,
                                .scale = std::lerp(lying.width / geometry.cardWidth, 1, progress),
                                .elevation = 4 + qRound(2 * progress)};
        }
    }
    return cards;
}

CardSprites slamCollect(const TableScene& scene, const HokmSlamCollect& collect, double t)
{
    // This binding names every member of TableScene in order, so adding a member there breaks it.
    const auto& [state, geometry] = scene;
    const auto fan = scene.fanOf(collect.seat, static_cast<int>(collect.cards.size()));

    CardSprites cards;
    int inDeck = state.table.slamCollectDeckCount;
    for (int index = 0; index < fan.count; ++index) {
        const double flown = Fan::slamCollectCardFlightT(fan.count, index, t);
        const double progress = Ease::inCubic(flown);
        const auto from = Fan::cardBottomCenterOnBoard(geometry.board(), fan, index);
        const auto to = Fan::slamCollectDeckStackOffset(index, geometry.center(), geometry.cardSize().height());
        // A card counts towards the deck as soon as it sets off, not when it lands.
        inDeck += flown > 0;
        // The state has emptied the hand already, so the cards that have yet to leave it are drawn here too.
        cards << CardSprite{.face = fan.seat == HokmSeat::you ? std::optional(collect.cards[index]) : std::nullopt,
                            .angle = shortestTurn(Fan::globalCardAngle(fan, index)) * (1 - progress),
                            .width = geometry.cardWidth,
                            .elevation = flown > 0 ? 5 + fan.count - index : 6}
                     .standingAt(between(from, to, progress));
    }
    // The deck comes first, so the returning cards pass above it, the reverse of a deal.
    return RestingCards::deckPile(geometry, inDeck, 0) + cards;
}

} // namespace FlyingCards
