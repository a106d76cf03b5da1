/*
 * Paints the time left as a filled wedge with an arc around it, both cut from the same kind of
 * outline at two sizes. Progress is rounded to a step before it is stored, and a repaint is asked
 * for only when that step changes.
 */
#include "features/table/seats/hokm_turn_timer_border.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// About one for each pixel of the arc; a frame that stays within a step paints nothing.
constexpr int steps = 360;

// The first part of a rounded square's outline.
QPolygonF outlineFromTop(QRectF box, double radius, double fraction)
{
    const QSizeF corner(2 * radius, 2 * radius);
    const double right = box.right() - corner.width();
    const double bottom = box.bottom() - corner.height();
    // The path starts at the top centre, and arcTo() adds the straight side leading to each corner
    // by itself. Qt counts angles anticlockwise, so the sweeps of -90 run clockwise.
    QPainterPath outline({box.center().x(), box.top()});
    outline.arcTo({{right, box.top()}, corner}, 90, -90);
    outline.arcTo({{right, bottom}, corner}, 0, -90);
    outline.arcTo({{box.left(), bottom}, corner}, -90, -90);
    outline.arcTo({box.topLeft(), corner}, 180, -90);
    outline.closeSubpath();

    const auto whole = outline.toFillPolygon();
    QPolygonF part{whole.first()};
    double remaining = fraction * outline.length();
    // Walks the flattened outline and spends the wanted length edge by edge. The edge that is
    // longer than the rest is cut: with 4 left on an edge of 10, the part ends at 0.4 of it.
    for (qsizetype next = 1; next < whole.size() && remaining > 0; ++next) {
        const QLineF edge(whole[next - 1], whole[next]);
        part << (edge.length() > remaining ? edge.pointAt(remaining / edge.length()) : edge.p2());
        remaining -= edge.length();
    }
    return part;
}

} // namespace

HokmTurnTimerBorder::HokmTurnTimerBorder(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The colours are written straight to their members, with no setter that could ask for a
    // repaint, so their signal does it.
    connect(this, &HokmTurnTimerBorder::colorsChanged, this, [this] { update(); });
}

void HokmTurnTimerBorder::setProgress(double progress)
{
    // Rounding up keeps a sliver visible while any time is left: 0.501 becomes 181/360, and only 0
    // gives 0.
    const double stepped = std::ceil(std::clamp(progress, 0.0, 1.0) * steps) / steps;
    if (std::exchange(m_progress, stepped) == stepped)
        return;
    update();
    Q_EMIT progressChanged();
}

void HokmTurnTimerBorder::paint(QPainter* painter)
{
    if (m_progress <= 0)
        return;
    const double radius = 0.2 * m_avatarSize;
    const double gap = 0.06 * m_avatarSize;
    const double stroke = 0.07 * m_avatarSize;
    const QRectF box({}, size());

    // The inset leaves a picture of avatarSize only if the item is larger by two gaps: 112 for an
    // avatar of 100.
    const auto picture = box.adjusted(gap, gap, -gap, -gap);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_wedgeColor);
    // Adding the centre makes the open outline a wedge, which drawPolygon() closes back to the
    // top.
    painter->drawPolygon(outlineFromTop(picture, radius, m_progress) << picture.center());

    // A pen paints half its width on each side of the line, so this inset keeps the arc inside the
    // item.
    const auto ring = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    painter->setPen(QPen(m_arcColor, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPolyline(outlineFromTop(ring, radius + gap, m_progress));
}
