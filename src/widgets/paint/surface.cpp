/*
 * Paints a shape in layers, from the bottom: shadows, fills, glows, then strokes inside the edge.
 * drawing() works out the inset figure, brushes and bleed first and captures them by value, so
 * that painting reads no member. describeLook() streams the properties this depends on; a new one
 * that changes the picture has to go into both.
 */
#include "widgets/paint/surface.h"

#include "widgets/paint/blur.h"
#include "widgets/paint/paint.h"

namespace {

struct Figure {
    Outline::Shape shape;
    QRectF box;
    double radius;

    // A zero radius stays zero, which keeps square corners square. Any other follows the edge: 8
    // grown by -3 is 5.
    Figure grown(double by) const { return {shape, box.adjusted(-by, -by, by, by), radius > 0 ? radius + by : 0}; }
    QPainterPath path() const { return Outline::path(shape, box, radius); }
};

QPen mitredPen(const QBrush& brush, double width)
{
    return {brush, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
}

} // namespace

Surface::Surface(QQuickItem* parent)
    : RasterItem(parent)
{
    // These two signals are separate from lookChanged, so each has to ask for a polish itself.
    connect(this, &Surface::metricsChanged, this, &QQuickItem::polish);
    connect(this, &Surface::strokeWidthChanged, this, &QQuickItem::polish);
}

void Surface::describeLook(QDataStream& key) const
{
    key << m_shape << m_radius << m_inset << m_strokeWidth;
    describe(key, QVariantList{m_fill, m_stroke, m_shadows, m_glows});
}

RasterItem::Drawing Surface::drawing() const
{
    constexpr double smallestHalfSide = 2;
    // Leaves at least 4 units of the shorter side: an item of 100 by 20 takes an inset of at most
    // 20 / 2 - 2 = 8, and one under 4 takes none.
    const double inset = std::max(0.0, std::min(m_inset, std::min(width(), height()) / 2 - smallestHalfSide));
    const auto figure = Figure{m_shape, QRectF({}, size()), m_radius}.grown(-inset);
    const auto shadows = shadowsIn(m_shadows);
    const auto glows = shadowsIn(m_glows);
    double bleed = 0;
    // The largest reach, not the sum, since each shadow and glow spreads from the same figure.
    for (const auto& shadow : shadows + glows)
        bleed = std::max(bleed, shadow.reach());

    const auto paint = [=, fills = brushesFor(m_fill, figure.box), strokes = brushesFor(m_stroke, figure.box),
                        strokeWidth = m_strokeWidth](QPainter& painter) {
        const QRectF area = figure.grown(bleed).box;
        for (const auto& shadow : shadows) {
            drawBlurred(painter, area, shadow.sigma(), shadow.color, [&](QPainter& mask) {
                mask.fillPath(figure.grown(shadow.spread).path().translated(shadow.offset), Qt::black);
            });
        }
        for (const auto& brush : fills)
            painter.fillPath(figure.path(), brush);
        for (const auto& glow : glows) {
            drawBlurred(painter, area, glow.sigma(), glow.color, [&](QPainter& mask) {
                mask.strokePath(figure.path().translated(glow.offset), mitredPen(Qt::black, glow.spread));
            });
        }
        // Moving the path in by half the width lays the border's outer edge on the figure's. Zero
        // is skipped, because QPen draws that width as a one-pixel line.
        for (const auto& brush : strokeWidth > 0 ? strokes : QList<QBrush>())
            painter.strokePath(figure.grown(-strokeWidth / 2).path(), mitredPen(brush, strokeWidth));
    };
    return {.bleed = bleed, .paint = paint};
}
