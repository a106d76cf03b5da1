/*
 * Times and places the cards of a dealt batch, and of a deck being gathered again. The durations
 * build on one another, from the gap between two cards through one card's journey to the whole
 * batch. The progress functions turn a share of the whole back into one card's own time with the
 * same sums, so the last card arrives just as the duration ends.
 */
#include "hokm/layout/hokm_deal_motion.h"

#include "hokm/layout/hokm_fan_layout.h"

#include <numbers>

namespace HokmFanLayout {
namespace {

using FineMilliseconds = std::chrono::duration<double, std::milli>;

constexpr auto peelDuration = 160ms;
// Counted from the start of the peel, so a card takes off 35 ms before its 160 ms peel is over.
constexpr auto flightDelay = 125ms;
constexpr auto baseFlight = 520ms;
constexpr auto turnDuration = 300ms;
constexpr auto collectFlight = 150ms;
constexpr auto collectGap = 38ms;

double shareOf(FineMilliseconds elapsed, Milliseconds span)
{
    return std::clamp(elapsed / span, 0.0, 1.0);
}

} // namespace

Milliseconds dealCardGap(int batchSize)
{
    if (batchSize >= 5)
        return 138ms;
    return batchSize == 4 ? 162ms : 118ms;
}

Milliseconds dealBatchStagger(int batchSize)
{
    return std::max(batchSize - 1, 0) * dealCardGap(batchSize);
}

Milliseconds dealFlightPerCardDurationFor(DealBatch batch)
{
    if (batch.seat != HokmSeat::partner)
        return baseFlight;
    // The partner's hand is furthest away, and a small one more so.
    const int handSize = batch.handStartIndex + batch.size;
    const double smallHand = handSize <= 5 ? 0.14 : (handSize <= 9 ? 0.06 : 0);
    const double emptyHand = batch.handStartIndex == 0 ? 0.24 : 0;
    // The first five cards of a partner take 520 * (1.52 + 0.24 + 0.14) = 988 ms each.
    return std::chrono::round<Milliseconds>(baseFlight * (1.52 + emptyHand + smallHand));
}

Milliseconds dealCardJourneyDurationFor(DealBatch batch)
{
    return flightDelay + dealFlightPerCardDurationFor(batch) + turnDuration;
}

Milliseconds dealCardBatchMotionDuration(DealBatch batch)
{
    return dealLeadIn + dealBatchStagger(batch.size) + dealCardJourneyDurationFor(batch);
}

DealCardProgress dealCardJourneyProgress(DealBatch batch, int indexInBatch, double t)
{
    // The time since this card began to peel, negative while it still waits; shareOf() turns that
    // into 0. For a partner's first five cards the batch lasts 2013 ms, so at t = 1 the fifth card
    // has had 2013 - 48 - 4 * 138 = 1413 ms, exactly its journey.
    const auto own = t * dealCardBatchMotionDuration(batch) - dealLeadIn - indexInBatch * dealCardGap(batch.size);
    const auto flight = dealFlightPerCardDurationFor(batch);
    return {
        .flight = shareOf(own - flightDelay, flight),
        .turn = shareOf(own - flightDelay - flight, turnDuration),
        .peel = shareOf(own, peelDuration),
    };
}

double dealPeelAngle(HokmSeat seat)
{
    constexpr double sideways = 35 * std::numbers::pi / 180;
    return SeatMap<double>{{0, -sideways, std::numbers::pi, sideways}}[seat];
}

QPointF dealPeelCardOffsetLocal(int batchSize, int indexInBatch, double cardWidth)
{
    // The first card is pulled furthest, 0.70 of a card's width in a batch of five, and the last
    // only 0.14.
    return {0, (batchSize - indexInBatch) * 0.14 * cardWidth};
}

QPointF dealDeckPeelBottomCenter(DealBatch batch, int indexInBatch, QPointF deckCenter, QSizeF card, double peel)
{
    const auto pulled = dealPeelCardOffsetLocal(batch.size, indexInBatch, card.width()) * peel;
    return deckCenter + rotated(QPointF(0, card.height() / 2) + pulled, dealPeelAngle(batch.seat));
}

Milliseconds slamCollectBatchDuration(int count)
{
    return collectFlight + std::max(count - 1, 0) * collectGap;
}

double slamCollectCardFlightT(int count, int index, double t)
{
    return shareOf(t * slamCollectBatchDuration(count) - index * collectGap, collectFlight);
}

QPointF slamCollectDeckStackOffset(int indexInDeck, QPointF deckCenter, double cardHeight)
{
    return deckCenter + QPointF(0, cardHeight / 2 - 0.42 * indexInDeck);
}

} // namespace HokmFanLayout
