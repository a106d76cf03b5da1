/*
 * Turns the size of a window into the board, the table image with its felt, and the card widths.
 * forWindow() does this once and stores the results; the other geometry methods derive their
 * places from those stored values. Lengths are mostly fractions of the image, the felt or a card,
 * so the parts scale together.
 */
#include "features/table/geometry/table_geometry.h"

#include "hokm/layout/hokm_fan_layout.h"
#include "widgets/theme/app_metrics.h"

namespace {

constexpr double tableAspectRatio = 1672.0 / 941;

QPointF pointIn(QRectF box, double across, double down)
{
    return {box.left() + across * box.width(), box.top() + down * box.height()};
}

QRectF centredOn(QPointF center, QSizeF size)
{
    return {HokmFanLayout::cardCenterRect(center, size), size};
}

QMarginsF pagePadding(AppBreakpoints breakpoints)
{
    // Only landscape windows are padded. The top has its own value, while the other three edges
    // share one.
    if (!breakpoints.isLandscape())
        return {};
    const double side = breakpoints.homeLandscapePagePadding();
    return {side, breakpoints.homeLandscapePageTopPadding(), side, side};
}

} // namespace

HokmStadiumTableLayout HokmStadiumTableLayout::fromBoardHorizontal(QRectF tableArea)
{
    // The tighter limit wins, so the image keeps its proportions and fits both ways. For an area
    // of 1000 by 800, the width allows a height of about 529 and the height allows 704, so the
    // image is about 940 by 529.
    const double height = std::min(0.94 * tableArea.width() / tableAspectRatio, 0.88 * tableArea.height());
    const auto image = centredOn(pointIn(tableArea, 0.5, 0.48), {tableAspectRatio * height, height});
    return {image, {pointIn(image, 0.0281, 0.0202), pointIn(image, 0.9653, 0.9777)}, pointIn(image, 0.4967, 0.499)};
}

QPointF HokmStadiumTableLayout::ourHandBadgeCenter() const
{
    return {center.x(), felt.bottom() - 0.028 * image.height()};
}

QPointF HokmStadiumTableLayout::theirHandBadgeCenter() const
{
    return {felt.right() - 0.038 * image.width(), center.y()};
}

double HokmPlayLayout::tablePlayCardWidth(double tableWidth)
{
    // The width grows only between table widths of 600 and about 1736: it is about 84.6 up to the
    // first, 109.1 at 1100, and 140.2 from the second on.
    return (std::clamp((tableWidth - 600) * 0.044, 0.0, 50.0) + 76) * 1.06 * 1.05;
}

double HokmPlayLayout::tableTrickCardWidth(double tableWidth)
{
    return 1.152 * tablePlayCardWidth(tableWidth);
}

double HokmPlayLayout::feltPileCardWidth(double feltHeight)
{
    return std::clamp(0.072 * feltHeight, 14.0, 22.0) * 1.06 * 1.3;
}

QPointF HokmPlayLayout::tableTrickCardOffset(HokmSeat seat, QSizeF trickUnit)
{
    // The entries follow the order of the seats: below, right, above and left of the centre, with
    // y growing downwards.
    constexpr SeatMap<QPointF> units{{QPointF(0, 0.66), QPointF(0.64, 0), QPointF(0, -0.66), QPointF(-0.64, 0)}};
    return {units[seat].x() * trickUnit.width(), units[seat].y() * trickUnit.height()};
}

TableGeometry TableGeometry::forWindow(QSizeF window)
{
    const AppBreakpoints breakpoints{window};
    const auto board = QRectF({}, window).marginsRemoved(pagePadding(breakpoints));
    const double width = breakpoints.hokmPlayTableMaxWidth(board.width());
    // The table is centred within the board, so its x is relative to the board's left edge. Adding
    // the window padding here would shift it twice.
    return {
        .boardInWindow = board,
        .layout = HokmStadiumTableLayout::fromBoardHorizontal({(board.width() - width) / 2, 0, width, board.height()}),
        .cardWidth = HokmPlayLayout::tablePlayCardWidth(width),
        .trickCardWidth = HokmPlayLayout::tableTrickCardWidth(width),
    };
}

QSizeF TableGeometry::cardSize() const
{
    return {cardWidth, HokmFanLayout::cardHeightFor(cardWidth)};
}

QPointF TableGeometry::trickPlayCenter(HokmSeat seat) const
{
    return center() + HokmPlayLayout::tableTrickCardOffset(seat, trickUnit());
}

QRectF TableGeometry::dropZone() const
{
    // With a trick unit of 0.36 of the felt, the zone covers about 46% of the felt's width and 52%
    // of its height.
    const QSizeF trickArea(2.05 * trickUnit().width(), 2.35 * trickUnit().height());
    return centredOn(center(), 0.62 * trickArea);
}

double TableGeometry::emblemSize() const
{
    return std::clamp(0.19 * std::min(felt().width(), felt().height()), 58.0, 118.0);
}

QRectF TableGeometry::cutCard() const
{
    constexpr double captionHeight = 22;
    const double width = 0.76 * cardWidth;
    const double height = HokmFanLayout::cardHeightFor(width) + captionHeight + 0.06 * width;
    // The card is centred vertically together with its caption. Its right edge lies 0.28 of its
    // width inside one trick unit left of the centre.
    return {center().x() - trickUnit().width() - 0.72 * width, center().y() - height / 2, width, height};
}

QRectF TableGeometry::chatBubble(HokmSeat seat, QSizeF bubble) const
{
    constexpr double insideFelt = 8;
    const auto felt = this->felt();
    QRectF place({}, bubble);
    // Centring comes first, because the move below changes one axis only and leaves the bubble
    // halfway along the other.
    place.moveCenter(felt.center());
    switch (seat) {
    case HokmSeat::you:
        place.moveBottom(felt.bottom() - insideFelt);
        break;
    case HokmSeat::opponentRight:
        place.moveRight(felt.right() - insideFelt);
        break;
    case HokmSeat::partner:
        place.moveTop(felt.top() + insideFelt);
        break;
    case HokmSeat::opponentLeft:
        place.moveLeft(felt.left() + insideFelt);
        break;
    }
    return place;
}
