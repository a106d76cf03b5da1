// How cards leave the deck and return to it. The match controller waits exactly as long as the table animates.
#pragma once

#include "core/async/clock.h"
#include "hokm/hokm_seat.h"

#include <QSizeF>

// The cards that one seat receives in one go.
struct DealBatch {
    int size = 1;
    // The cards that the hand holds already.
    int handStartIndex = 0;
    HokmSeat seat = HokmSeat::you;
};

// How far a dealt card is, each from 0 to 1: it slides off the deck, flies, and turns into its fan.
struct DealCardProgress {
    double flight = 0;
    double turn = 0;
    double peel = 0;
};

namespace HokmFanLayout {

// Before the first card of a batch leaves the deck, and then between one card and the next: the dealing sound keeps
// the same beat.
inline constexpr Milliseconds dealLeadIn = 48ms;
Milliseconds dealCardGap(int batchSize);
// From the first card of a batch leaving the deck to the last.
Milliseconds dealBatchStagger(int batchSize);
Milliseconds dealFlightPerCardDurationFor(DealBatch batch);
Milliseconds dealCardJourneyDurationFor(DealBatch batch);
Milliseconds dealCardBatchMotionDuration(DealBatch batch);
// `t` is the progress of the whole batch.
DealCardProgress dealCardJourneyProgress(DealBatch batch, int indexInBatch, double t);

// The direction in which a card is pulled off the deck for the seat.
double dealPeelAngle(HokmSeat seat);
QPointF dealPeelCardOffsetLocal(int batchSize, int indexInBatch, double cardWidth);
QPointF dealDeckPeelBottomCenter(DealBatch batch, int indexInBatch, QPointF deckCenter, QSizeF card, double peel);

Milliseconds slamCollectBatchDuration(int count);
double slamCollectCardFlightT(int count, int index, double t);
// The bottom centre of a card in the growing deck.
QPointF slamCollectDeckStackOffset(int indexInDeck, QPointF deckCenter, double cardHeight);

} // namespace HokmFanLayout
