/*
 * Builds outlines as painter paths in coordinates where y grows downwards. Symmetric shapes are
 * drawn as a right half around x = 0 and closed with their reflection, then moved into place;
 * stars and scalloped rounds step around a centre with `polar`. Placing, fitting and ringing work
 * on finished shapes and return new ones.
 */
#include "draw/shapes.h"

#include <QTransform>
#include <QtMath>

namespace {

Shape mirrorImage(const Shape& shape)
{
    // Mirroring flips the direction of a path; reversing restores it. The copy thus starts level
    // with where the half ends, and does not cancel the original under the winding rule.
    return QTransform::fromScale(-1, 1).map(shape).toReversed();
}

Shape closedByMirrorImage(Shape half)
{
    half.connectPath(mirrorImage(half));
    half.closeSubpath();
    return half;
}

} // namespace

Shape symmetric(std::string_view rightHalf)
{
    return closedByMirrorImage(svg(rightHalf));
}

QPointF polar(double radius, double angle)
{
    // Angle 0 gives (0, -radius) and 90 gives (radius, 0).
    return {radius * std::sin(qDegreesToRadians(angle)), -radius * std::cos(qDegreesToRadians(angle))};
}

QRectF centred(QPointF centre, double width, double height)
{
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

QRectF inset(const QRectF& box, double margin)
{
    return box.adjusted(margin, margin, -margin, -margin);
}

std::array<QPointF, 4> cornersOf(const QRectF& box)
{
    return {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
}

Shape circle(QPointF centre, double radius)
{
    return ellipse(centre, radius, radius);
}

Shape ellipse(QPointF centre, double radiusX, double radiusY)
{
    Shape shape;
    shape.addEllipse(centre, radiusX, radiusY);
    return shape;
}

Shape rounded(const QRectF& box, double radius)
{
    Shape shape;
    shape.addRoundedRect(box, radius, radius);
    return shape;
}

Shape star(int points, double outer, double inner, double angle)
{
    Shape shape(polar(outer, angle));
    // Odd steps go to the inner radius; with five points each step turns 36 degrees.
    for (int i = 1; i < 2 * points; ++i)
        shape.lineTo(polar(i % 2 ? inner : outer, angle + 180.0 * i / points));
    shape.closeSubpath();
    return shape;
}

Shape roundedPolygon(const QPolygonF& corners, double reach)
{
    const auto count = corners.size();
    // Finds the point `reach` along the side from one corner to another; the remainder wraps past
    // the last corner. A reach above half of a side would make neighbouring cuts overlap.
    const auto towards = [&](qsizetype from, qsizetype to) {
        QLineF side(corners[from % count], corners[to % count]);
        side.setLength(reach);
        return side.p2();
    };
    Shape shape(towards(0, 1));
    // Starts at corner 1 so that `i - 1` is never negative; corner 0 comes last, as `count`.
    for (qsizetype i = 1; i <= count; ++i) {
        shape.lineTo(towards(i, i - 1));
        shape.quadTo(corners[i % count], towards(i, i + 1));
    }
    shape.closeSubpath();
    return shape;
}

Shape scalloped(int lobes, double outer, double inner)
{
    const double step = 360.0 / lobes;
    // Height 0 is the valley and 1 the tip. Lobe `i` runs from `i - 0.5` to `i + 0.5`, so with
    // eight lobes the first spans -22.5 to 22.5 degrees.
    const auto at = [&](double height, double lobe) { return polar(std::lerp(inner, outer, height), lobe * step); };
    Shape shape(at(0, -0.5));
    for (int i = 0; i < lobes; ++i) {
        shape.cubicTo(at(0.7, i - 0.48), at(0.6, i - 0.12), at(1, i));
        shape.cubicTo(at(0.6, i + 0.12), at(0.7, i + 0.48), at(0, i + 0.5));
    }
    shape.closeSubpath();
    return shape;
}

Shape arch(const QRectF& box)
{
    const double half = box.width() / 2;
    Shape side;
    // An empty path starts at (0, 0), which is the tip of the arch. The box must be taller than
    // 0.98 of its half width for the walls to run downwards.
    side.cubicTo(0.22 * half, 0.24 * half, half, 0.36 * half, half, 0.98 * half);
    side.lineTo(half, box.height());
    side.lineTo(0, box.height());
    return closedByMirrorImage(side).translated(box.center().x(), box.top());
}

Shape cartouche(const QRectF& box)
{
    const double h = box.height() / 2;
    const double end = box.width() / 2;
    Shape side({0, -h});
    side.lineTo(end - 1.25 * h, -h);
    side.quadTo(end - 0.8 * h, -h, end - 0.75 * h, -0.62 * h);
    side.cubicTo(end - 0.3 * h, -0.62 * h, end - 0.35 * h, -0.2 * h, end, 0);
    // Only the upper right quarter is drawn; its reversed reflection leads from the point at the
    // end back to the bottom centre.
    side.connectPath(QTransform::fromScale(1, -1).map(side).toReversed());
    return closedByMirrorImage(side).translated(box.center());
}

Shape outline(const Shape& shape, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // A finer threshold than Qt's default keeps curves smooth when a small shape is later
    // enlarged.
    stroker.setCurveThreshold(0.02);
    return stroker.createStroke(shape);
}

Shape placed(const Shape& shape, QPointF position, double scale, double angle)
{
    return QTransform::fromTranslate(position.x(), position.y()).rotate(angle).scale(scale, scale).map(shape);
}

Shape fitted(const Shape& shape, const QRectF& box)
{
    const QRectF bounds = shape.boundingRect();
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    // `placed` scales about the origin, so the shape is centred there first. A 10 by 20 shape in a
    // 30 by 30 box is scaled by 1.5.
    return placed(shape.translated(-bounds.center()), box.center(), scale);
}

Shape withMirrorImage(const Shape& shape)
{
    return joined(shape, mirrorImage(shape));
}

Shape ringOf(const Shape& shape, int count, double firstAngle)
{
    Shape ring;
    ring.setFillRule(Qt::WindingFill);
    for (int i = 0; i < count; ++i)
        ring.addPath(placed(shape, {}, 1, firstAngle + 360.0 * i / count));
    return ring;
}

Shape joined(Shape shape, const Shape& other)
{
    // With the winding rule, overlaps of parts that run the same way stay filled instead of
    // becoming holes.
    shape.setFillRule(Qt::WindingFill);
    shape.addPath(other);
    return shape;
}
