/*
 * Paints a faint wave behind a solid one and then cuts away what lies outside the ellipse of the
 * item's bounds.
 */
#include "widgets/page/level_wave.h"

#include <QPainterPath>

#include <numbers>

namespace {

// At a height of 100 the surface lies at 88 for fraction 0 and at -5 for fraction 1, with a swell
// of 5 either way. A full glass therefore has even its lowest trough at the top edge.
QPainterPath water(QSizeF size, double fraction, double phase)
{
    constexpr int segments = 24;
    // A little always shows, so that a new level does not look like an empty glass.
    const double level = size.height() * std::lerp(0.88, -0.05, fraction);
    QPainterPath path({0, size.height()});
    for (int segment = 0; segment <= segments; ++segment) {
        const double along = double(segment) / segments;
        const double swell = 0.05 * size.height() * std::sin(2 * std::numbers::pi * (along + phase));
        path.lineTo(along * size.width(), level + swell);
    }
    path.lineTo(size.width(), size.height());
    return path;
}

} // namespace

void LevelWave::describeLook(QDataStream& key) const
{
    key << m_fraction << m_phase << m_topColor << m_footColor;
}

RasterItem::Drawing LevelWave::drawing() const
{
    return {.paint = [size = size(), fraction = m_fraction, phase = m_phase, top = m_topColor,
                      foot = m_footColor](QPainter& painter) {
        QLinearGradient gold(0, 0, 0, size.height());
        gold.setStops({{0, top}, {1, foot}});
        painter.setOpacity(0.45);
        // Subtracting the phase sends this wave the other way; both are back at their start when
        // the phase reaches 1.
        painter.fillPath(water(size, fraction, 0.3 - phase), gold);
        painter.setOpacity(1);
        painter.fillPath(water(size, fraction, phase), gold);

        // The odd-even fill leaves the ellipse as a hole in the rectangle, so only the
        // surroundings are erased.
        QPainterPath outside;
        outside.addRect(QRectF({}, size).adjusted(-2, -2, 2, 2));
        outside.addEllipse(QRectF({}, size));
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(outside, Qt::black);
    }};
}
