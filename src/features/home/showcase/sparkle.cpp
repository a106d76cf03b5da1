/*
 * Paints a point of light round its centre, either as three stacked discs or as a bloom of nested
 * diamonds with a glint at each tip. The drawing captures copies of the size, shape and colours,
 * so painting does not read the item. It moves the origin to the item's centre and scales by its
 * width, so both shapes use multiples of that width.
 */
#include "features/home/showcase/sparkle.h"

namespace {

// Leaves its opacity and brush set on the painter, so whatever is drawn next must set its own.
void drawDisc(QPainter& painter, QPointF centre, double radius, const QColor& color, double opacity)
{
    painter.setOpacity(opacity);
    painter.setBrush(color);
    painter.drawEllipse(centre, radius, radius);
}

// Both draw round the origin, in units of the sparkle's size.
void drawSoftOrb(QPainter& painter, const Sparkle::Golds& golds)
{
    constexpr double strength = 0.45;
    drawDisc(painter, {}, 2.4, golds.halo, 0.2 * strength);
    drawDisc(painter, {}, 1.4, golds.glow, 0.35 * strength);
    drawDisc(painter, {}, 0.65, golds.core, 0.7 * strength);
}

void drawDiamondBloom(QPainter& painter, const Sparkle::Golds& golds)
{
    constexpr double strength = 0.56;
    constexpr std::pair<double, double> layers[] = {{2.8, 0.08}, {2.1, 0.14}, {1.55, 0.22}, {1.1, 0.38}, {0.72, 0.62}};
    const QPolygonF tips{{0, -1}, {0.55, 0}, {0, 1}, {-0.55, 0}};

    painter.setBrush(golds.bloom);
    for (const auto& [size, opacity] : layers) {
        // Opacity replaces the previous value instead of multiplying it. The innermost layer gets
        // 0.62 * 0.56, about 0.35, and the layers beneath add to it.
        painter.setOpacity(opacity * strength);
        painter.drawPolygon(QTransform::fromScale(size, size).map(tips));
    }
    for (const QPointF tip : tips) {
        drawDisc(painter, tip, 2.2 * 0.14, golds.halo, 0.18 * strength);
        drawDisc(painter, tip, 0.14, golds.core, 0.75 * strength);
    }
    drawDisc(painter, {}, 0.12, golds.glow, 0.5 * strength);
}

} // namespace

RasterItem::Drawing Sparkle::drawing() const
{
    // The largest diamond reaches 2.8 widths from the centre, or 2.3 beyond the item's edge, so a
    // bleed of 2.5 holds it.
    return {.bleed = 2.5 * width(),
            .paint = [size = width(), diamond = m_diamond,
                      golds = Golds{m_halo, m_glow, m_core, m_bloom}](QPainter& painter) {
                painter.translate(size / 2, size / 2);
                painter.scale(size, size);
                painter.setPen(Qt::NoPen);
                (diamond ? drawDiamondBloom : drawSoftOrb)(painter, golds);
            }};
}
