// Where each card of a hand stands. The fans and every flight use it, so a card lands where its fan then draws it.
#pragma once

#include "hokm/hokm_seat.h"

#include <QList>
#include <QSizeF>

// Places a card relative to the pivot of its fan: its bottom centre moves by (dx, dy), and it turns about that point.
// Angles are in radians, clockwise.
struct FanCardPose {
    double dx = 0;
    double dy = 0;
    double angle = 0;

    static FanCardPose lerp(FanCardPose from, FanCardPose to, double t);
    bool operator==(const FanCardPose&) const = default;
};

// A hand as the layout needs to know it.
struct HokmFan {
    int count = 0;
    HokmSeat seat = HokmSeat::you;
    bool isThreePlayer = false;
    double cardWidth = 0;
};

// A fan is laid out as if it stood at the bottom of the table; then its box is turned by seatRotation().
namespace HokmFanLayout {

inline constexpr double cardAspectRatio = 26.0 / 37;

constexpr double cardHeightFor(double cardWidth)
{
    return cardWidth / cardAspectRatio;
}

double seatRotation(HokmSeat seat);
// The point turned clockwise about the origin.
QPointF rotated(QPointF point, double angle);

// Within the fan's box
QList<FanCardPose> poses(const HokmFan& fan);
FanCardPose poseAt(const HokmFan& fan, int index);
QSizeF fanSize(const HokmFan& fan);
// A card on its way from one slot to another while the hand is sorted.
FanCardPose sortPoseLerp(const HokmFan& fan, int fromIndex, int toIndex, double t);

// The fan's box on the board
QPointF fanCenterOnBoard(QSizeF board, const HokmFan& fan);
double rimClip(double cardWidth);
double partnerFanBackOffset(QSizeF fanSize, double cardWidth);
QPointF threePlayerYouHandBadgeCenter(QSizeF board, int count, double cardWidth);
QPointF threePlayerSideProfileAlignment(HokmSeat seat, QSizeF board, QSizeF fanSize);

// A card on the board
QPointF cardBottomCenterOnBoard(QSizeF board, const HokmFan& fan, int index);
QPointF cardBottomCenterOnBoardFromPose(QSizeF board, const HokmFan& fan, FanCardPose pose);
double globalCardAngle(const HokmFan& fan, int index);
double globalCardAngleFromPose(FanCardPose pose, HokmSeat seat);
QPointF cardCenterFromBottomPivot(QPointF bottom, double cardHeight, double angle);
QPointF cardCenterRect(QPointF center, QSizeF card);

} // namespace HokmFanLayout
