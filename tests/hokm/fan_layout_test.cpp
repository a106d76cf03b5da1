/*
 * Pins the geometry of the fans of cards, and the timing of dealing and collecting them, to worked
 * figures. The layout functions turn a fan and a board size into points measured from the board's
 * top left corner. The motion functions turn a batch into milliseconds, and a moment within it
 * into the progress of one card.
 */
#include "hokm/layout/hokm_deal_motion.h"
#include "hokm/layout/hokm_fan_layout.h"
#include "support/test_environment.h"

using namespace HokmFanLayout;
using enum HokmSeat;

TEST(FanLayout, OwnHandLiesOnAnArcAboveTheBottomEdge)
{
    const QSizeF board(1000, 600);
    EXPECT_EQ(cardBottomCenterOnBoard(board, {1, you, false, 100}, 0), QPointF(500, 578));
    EXPECT_EQ(fanSize({1, you, false, 26}), QSizeF(26 * 1.2, 37 + 26 * 0.44));

    // Fans of 13 and 17 cards end at the same offset and angle, so more cards lie closer together
    // instead of widening the fan. Both counts are odd, so count / 2 is the exact middle, index 6
    // or 8.
    for (const HokmFan full : {HokmFan{13, you, false, 100}, HokmFan{17, you, true, 100}}) {
        const auto last = poseAt(full, full.count - 1);
        EXPECT_NEAR(last.dx, 152, 1e-9);
        EXPECT_NEAR(last.angle, 0.62 * 0.86, 1e-9);
        EXPECT_NEAR(poseAt(full, full.count / 2).dy, -38, 1e-9);
        EXPECT_NEAR(sortPoseLerp(full, 0, full.count - 1, 0.5).dy, -38, 1e-9);
    }
}

TEST(FanLayout, OtherHandsHangOverTheRim)
{
    const QSizeF board(1000, 600);
    const HokmFan left{13, opponentLeft, false, 26};
    // Comes to about 38.6, the part of the fan's width that lies beyond the board's left edge.
    const double outwardInset = 37 * 0.52 * 1.546 + 0.34 * 26;
    EXPECT_EQ(fanCenterOnBoard(board, left), QPointF(fanSize(left).width() / 2 - outwardInset, 240));
    EXPECT_EQ(cardBottomCenterOnBoard(board, {5, opponentRight, false, 26}, 2).x(),
              1000 - cardBottomCenterOnBoard(board, {5, opponentLeft, false, 26}, 2).x());

    // With this height of 44.28 the expected y is about -35.2, above the board's top edge.
    const double boxHeight = 37 + 0.28 * 26;
    EXPECT_EQ(cardBottomCenterOnBoard(board, {1, partner, false, 26}, 0),
              QPointF(500, 0.0396 * 26 - 0.6 * boxHeight - 0.26 * 37));
}

TEST(DealMotion, EveryCardHasArrivedWhenItsBatchEnds)
{
    EXPECT_EQ(dealCardBatchMotionDuration({5, 0, partner}), 2013ms);
    EXPECT_EQ(dealFlightPerCardDurationFor({4, 5, partner}), 822ms);

    const DealBatch batch{4, 5, you};
    EXPECT_EQ(dealCardBatchMotionDuration(batch), 1479ms);
    // Card 3 is the last of the four: it has not begun to peel at 533 ms and has by 535 ms.
    EXPECT_EQ(dealCardJourneyProgress(batch, 3, 533.0 / 1479).peel, 0);
    EXPECT_GT(dealCardJourneyProgress(batch, 3, 535.0 / 1479).peel, 0);
    EXPECT_EQ(dealCardJourneyProgress(batch, 3, 1).turn, 1);

    EXPECT_EQ(slamCollectBatchDuration(5), 302ms);
    EXPECT_EQ(slamCollectCardFlightT(5, 4, 1), 1);
}
