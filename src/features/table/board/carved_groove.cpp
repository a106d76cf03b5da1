/*
 * Paints a round hollow in layers around the item's centre: a shaded floor, a ring for the wall,
 * then a light arc above and a dark one below. drawing() first mixes its colours from the fill,
 * the highlight and the pulse, and the glow shifts them. describeLook() writes the same four
 * fields to the key, so a field newly used in one belongs in the other.
 */
#include "features/table/board/carved_groove.h"

#include "widgets/paint/paint.h"

namespace {

QColor faded(QColor color, double opacity)
{
    color.setAlphaF(float(opacity));
    return color;
}

// Angles are in half turns, clockwise from three o'clock.
void drawArc(QPainter& painter, double radius, double from, double sweep, const QColor& color, double width)
{
    // QPainter counts in sixteenths of a degree, anticlockwise, hence the minus. A start of -0.78
    // becomes 2246, about 140 degrees, at the upper left.
    constexpr double halfTurn = -180 * 16;
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(-radius, -radius, 2 * radius, 2 * radius), qRound(from * halfTurn),
                    qRound(sweep * halfTurn));
}

} // namespace

void CarvedGroove::describeLook(QDataStream& key) const
{
    key << m_fill << m_highlight << m_pulse << m_glow;
}

RasterItem::Drawing CarvedGroove::drawing() const
{
    const QColor rim = Paint::mix(m_fill, Qt::black, 0.42);
    const QColor base = Paint::mix(m_fill, Qt::black, 0.28);
    const QColor light = Paint::mix(Paint::mix(m_highlight, Qt::white, 0.22), m_pulse, 0.85 * m_glow);

    // Glow and size are copied under local names, so that the function holds no pointer to the
    // item.
    const auto paint = [=, glow = m_glow, size = size()](QPainter& painter) {
        // The shorter side decides: 100 by 80 gives a radius of 36.8.
        const double radius = 0.46 * std::min(size.width(), size.height());
        painter.translate(size.width() / 2, size.height() / 2);

        QRadialGradient floor({}, 0.82 * radius);
        floor.setStops({{0, Paint::mix(base, Qt::black, 0.18 - 0.08 * glow)},
                        {0.62, Paint::mix(base, light, 0.18 * glow)},
                        {1, Paint::mix(base, Paint::mix(base, light, 0.35), 0.2 * glow + 0.08)}});
        painter.setPen(Qt::NoPen);
        painter.setBrush(floor);
        painter.drawEllipse(QPointF(), floor.radius(), floor.radius());

        // Qt sweeps anticlockwise.
        QConicalGradient wall({}, 45);
        // The stops fall at 45, 165, 285 and 405 degrees, which puts the light near the bottom.
        // The first and last are alike, or a seam would show.
        wall.setStops({{0, faded(rim, 0.95)},
                       {1.0 / 3, faded(rim, 0.75)},
                       {2.0 / 3, faded(light, 0.4 * glow + 0.55)},
                       {1, faded(rim, 0.95)}});
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(wall, 0.11 * radius));
        painter.drawEllipse(QPointF(), 0.93 * radius, 0.93 * radius);

        drawArc(painter, 0.97 * radius, -0.78, 0.55, faded(light, 0.55 * glow + 0.35), (0.02 * glow + 0.05) * radius);
        drawArc(painter, 0.9 * radius, 0.12, 0.55, faded(Qt::black, 0.28 * (1 - 0.45 * glow)), 0.05 * radius);
    };
    return {.paint = paint};
}
