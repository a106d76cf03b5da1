/*
 * Computes where the cards of a hand stand, in two stages. First each card gets a pose inside its
 * fan's unturned box, on an ellipse for the player's own hand and on a shallow arch for the
 * others. Then the box is sized, put on the board and turned towards its seat, which gives the
 * card's bottom centre and angle there. Nothing is stored: each call derives everything from the
 * HokmFan, so callers that pass equal fans get equal places.
 */
#include "hokm/layout/hokm_fan_layout.h"

#include "hokm/hokm_match_config.h"

#include <QRectF>

#include <cmath>
#include <numbers>

FanCardPose FanCardPose::lerp(FanCardPose from, FanCardPose to, double t)
{
    // t is not clamped, and at t = 1 std::lerp gives exactly the end pose, so a finished motion
    // leaves no small jump.
    return {std::lerp(from.dx, to.dx, t), std::lerp(from.dy, to.dy, t), std::lerp(from.angle, to.angle, t)};
}

namespace HokmFanLayout {
namespace {

using std::numbers::pi;

// Where a side fan stands, as a share of the board's height.
constexpr double sideFanCenter = 0.4;
constexpr double threePlayerSideFanTop = 0.34;

// The player's own hand lies on an arc of an ellipse. Its cards close up and lean further as it fills.
struct Ellipse {
    double radiusX;
    double radiusY;
    double halfAngle;
    double angleScale;

    FanCardPose poseAt(double along) const
    {
        // The middle of the fan has theta 0 and stands highest, at -radiusY, since y grows
        // downwards. A lone card has a half angle of 0 and so stands upright there.
        const double theta = std::lerp(-halfAngle, halfAngle, along);
        return {radiusX * std::sin(theta), -radiusY * std::cos(theta), theta * angleScale};
    }
};

Ellipse ellipseOf(const HokmFan& fan)
{
    const double width = fan.cardWidth;
    if (fan.count <= 1)
        return {width, 0.22 * width, 0, 0};

    const int largest = HokmMatchConfig{.isTeamGame = !fan.isThreePlayer}.cardsPerPlayer();
    // 0 for one card and 1 for a full hand. Larger counts are held at 1, so spacing and lean stop
    // changing there.
    const double fill = double(std::min(fan.count, largest) - 1) / (largest - 1);
    const double spacing = std::lerp(0.48, fan.isThreePlayer ? 0.19 : 0.26, fill);
    const double halfSpan = std::min((fan.count - 1) / 2.0 * spacing, 1.52) * width;
    const double halfAngle = 0.1 + 0.52 * fill;
    // Dividing by the sine puts the outermost cards exactly halfSpan from the middle, because
    // poseAt() multiplies by it again. The lower limit of one card width keeps a small hand from
    // bunching up, and its span then comes out wider than halfSpan.
    return {std::max(halfSpan / std::sin(halfAngle), width), (0.2 + 0.18 * fill) * width, halfAngle, 0.6 + 0.26 * fill};
}

// The other hands form a shallow arch. Lengths are in card widths.
struct Arch {
    double widestSpan;
    double spanPerCard;
    double extraBoxWidth;
    double anglePerCard;
    double widestHalfAngle;
    double sag;

    double spanOf(const HokmFan& fan) const
    {
        // The span stops growing at ten cards for the partner (9 * 0.2376 is over 1.914) and at
        // nine for a side seat; further cards only close up. An empty hand would give a negative
        // span, so fanSize() deals with it beforehand.
        return std::min(widestSpan, (fan.count - 1) * spanPerCard) * 1.16 * fan.cardWidth;
    }

    FanCardPose poseAt(const HokmFan& fan, double along) const
    {
        const double halfAngle = std::min(anglePerCard * fan.count, widestHalfAngle);
        // The ends of the arch lie at height 0 and the middle is raised by the sag. The lean runs
        // evenly from -halfAngle to halfAngle, which reaches its limit at 13 cards.
        return {spanOf(fan) * (along - 0.5), -std::sin(pi * along) * sag * fan.cardWidth, halfAngle * (2 * along - 1)};
    }
};

const Arch& archOf(HokmSeat seat)
{
    static constexpr Arch top{1.914, 0.2376, 0.66, 0.02112, 0.264, 0.0396};
    static constexpr Arch side{1.47312, 0.18414, 0.85932, 0.016368, 0.2046, 0.03069};
    return seat == HokmSeat::partner ? top : side;
}

// From 0 for the first card to 1 for the last.
double alongFan(const HokmFan& fan, int index)
{
    // A lone card takes the middle, which also avoids dividing by zero.
    return fan.count > 1 ? double(index) / (fan.count - 1) : 0.5;
}

QRectF boundsOfCard(FanCardPose pose, double cardWidth)
{
    const double height = cardHeightFor(cardWidth);
    const double sine = std::abs(std::sin(pose.angle));
    const double cosine = std::abs(std::cos(pose.angle));
    // The upright rectangle that encloses the turned card. The pose gives the card's bottom
    // centre, so the rectangle is centred on the card's middle instead.
    QRectF bounds(0, 0, cardWidth * cosine + height * sine, cardWidth * sine + height * cosine);
    bounds.moveCenter(cardCenterFromBottomPivot({pose.dx, pose.dy}, height, pose.angle));
    return bounds;
}

double rotatedHalfExtent(QSizeF size)
{
    return (size.width() + size.height()) / 2;
}

// From the board's edge to a side fan's box; negative past the edge. A smaller hand keeps a full one's inner edge.
double sideFanHorizontalInset(const HokmFan& fan, QSizeF size)
{
    const double outwardInset = rimClip(fan.cardWidth) * 1.546 + 0.34 * fan.cardWidth;
    auto fullFan = fan;
    fullFan.count = HokmMatchConfig::fourPlayer().cardsPerPlayer();
    // A side box is turned by a quarter about its centre, so its inner edge lies half its width
    // plus half its height beyond the inset. Taking off this hand's half extent here cancels that
    // sum, and the edge stays where the full hand has it while cards are played.
    return std::max(rotatedHalfExtent(fanSize(fullFan)) - rotatedHalfExtent(size), 0.0) - outwardInset;
}

QPointF boxCenter(QSizeF board, const HokmFan& fan, QSizeF size)
{
    if (fan.seat == HokmSeat::you)
        return {board.width() / 2, board.height() - size.height() / 2};
    // The centre lies above the board. Turning the box about its bottom centre brings it back
    // down, so 0.4 of its height less half the rim clip shows below the upper edge.
    if (fan.seat == HokmSeat::partner)
        return {board.width() / 2, size.height() / 2 - partnerFanBackOffset(size, fan.cardWidth)};

    const double fromEdge = sideFanHorizontalInset(fan, size) + size.width() / 2;
    // With three players the share of the board's height marks the top of the unturned box, with
    // four its centre. threePlayerSideProfileAlignment() relies on the former.
    return {fan.seat == HokmSeat::opponentLeft ? fromEdge : board.width() - fromEdge,
            fan.isThreePlayer ? threePlayerSideFanTop * board.height() + size.height() / 2
                              : sideFanCenter * board.height()};
}

} // namespace

double seatRotation(HokmSeat seat)
{
    return SeatMap<double>{{0, -pi / 2, pi, pi / 2}}[seat];
}

QPointF rotated(QPointF point, double angle)
{
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    return {point.x() * cosine - point.y() * sine, point.x() * sine + point.y() * cosine};
}

QList<FanCardPose> poses(const HokmFan& fan)
{
    QList<FanCardPose> all;
    for (int index = 0; index < fan.count; ++index)
        all << poseAt(fan, index);
    return all;
}

FanCardPose poseAt(const HokmFan& fan, int index)
{
    const double along = alongFan(fan, index);
    return fan.seat == HokmSeat::you ? ellipseOf(fan).poseAt(along) : archOf(fan.seat).poseAt(fan, along);
}

QSizeF fanSize(const HokmFan& fan)
{
    const double width = fan.cardWidth;
    if (fan.count < 1)
        return {width, cardHeightFor(width)};
    if (fan.seat != HokmSeat::you) {
        const auto& arch = archOf(fan.seat);
        return {arch.spanOf(fan) + arch.extraBoxWidth * width, cardHeightFor(width) + 0.28 * width};
    }

    QRectF bounds;
    // Uniting with the initial null rectangle yields just the first card's bounds, so the origin
    // does not enlarge the box.
    for (const auto pose : poses(fan))
        bounds |= boundsOfCard(pose, width);
    return bounds.size() + QSizeF(0.2, 0.44) * width;
}

FanCardPose sortPoseLerp(const HokmFan& fan, int fromIndex, int toIndex, double t)
{
    // Nothing to travel: the target is forced into the hand's range, and an empty hand uses index
    // 0.
    if (fan.count < 2 || fromIndex == toIndex)
        return poseAt(fan, std::max(std::min(toIndex, fan.count - 1), 0));
    if (fan.seat != HokmSeat::you)
        return FanCardPose::lerp(poseAt(fan, fromIndex), poseAt(fan, toIndex), t);
    // Moves along the ellipse itself, so the card follows the curve of the hand instead of cutting
    // straight across it.
    return ellipseOf(fan).poseAt(std::lerp(alongFan(fan, fromIndex), alongFan(fan, toIndex), t));
}

QPointF fanCenterOnBoard(QSizeF board, const HokmFan& fan)
{
    return boxCenter(board, fan, fanSize(fan));
}

double rimClip(double cardWidth)
{
    return 0.52 * cardHeightFor(cardWidth);
}

double partnerFanBackOffset(QSizeF fanSize, double cardWidth)
{
    return rimClip(cardWidth) / 2 + 1.6 * fanSize.height();
}

QPointF threePlayerYouHandBadgeCenter(QSizeF board, int count, double cardWidth)
{
    // An empty hand is measured as a full one, so the badge has a sensible place before any cards
    // are there.
    const int shown = count > 0 ? count : HokmMatchConfig::threePlayer().cardsPerPlayer();
    return fanCenterOnBoard(board, {shown, HokmSeat::you, true, cardWidth});
}

QPointF threePlayerSideProfileAlignment(HokmSeat seat, QSizeF board, QSizeF fanSize)
{
    // Alignment runs from -1 at the top to 1 at the bottom, and this is the box centre of
    // boxCenter() in that scale. On a board 800 high with a fan 160 high the centre is 272 + 80 =
    // 352, which gives 0.68 + 0.2 - 1 = -0.12. The board's height must not be zero.
    return {seatAlignment(seat).x(), 2 * threePlayerSideFanTop + fanSize.height() / board.height() - 1};
}

QPointF cardBottomCenterOnBoard(QSizeF board, const HokmFan& fan, int index)
{
    return cardBottomCenterOnBoardFromPose(board, fan, poseAt(fan, index));
}

QPointF cardBottomCenterOnBoardFromPose(QSizeF board, const HokmFan& fan, FanCardPose pose)
{
    const auto size = fanSize(fan);
    const auto center = boxCenter(board, fan, size);
    // The partner's box turns about its bottom centre, the others about their centre.
    if (fan.seat == HokmSeat::partner)
        return center + QPointF(-pose.dx, size.height() / 2 - pose.dy);
    // Poses are measured from the box's bottom centre, half its height below the centre, so that
    // half is added before the turn.
    return center + rotated({pose.dx, size.height() / 2 + pose.dy}, seatRotation(fan.seat));
}

double globalCardAngle(const HokmFan& fan, int index)
{
    return globalCardAngleFromPose(poseAt(fan, index), fan.seat);
}

double globalCardAngleFromPose(FanCardPose pose, HokmSeat seat)
{
    return seatRotation(seat) + pose.angle;
}

QPointF cardCenterFromBottomPivot(QPointF bottom, double cardHeight, double angle)
{
    return bottom + rotated({0, -cardHeight / 2}, angle);
}

QPointF cardCenterRect(QPointF center, QSizeF card)
{
    // Gives the top left corner of the unturned card, for placing an item that then turns about
    // its own centre.
    return center - QPointF(card.width(), card.height()) / 2;
}

} // namespace HokmFanLayout
