/*
 * Builds the closed path of each shape. Outline::path() bounds the radius, has atOrigin() build
 * the shape with its corner at zero, and then moves it to the box. The builders rely on that: they
 * expect a size that is not empty and a radius from 0 to half the shorter side. The notched shape
 * and the rails ignore the radius and use fixed measures.
 */
#include "widgets/paint/outline.h"

#include <QTransform>

namespace {

QPainterPath rounded(const QRectF& box, double top, double bottom)
{
    QPainterPath path;
    const auto corner = [&](double x, double y, double radius, double startAngle) {
        // Leads from the corner to the top left of the circle's square: for a corner at (100, 50)
        // and a radius of 10, to (80, 30).
        const QPointF inward(x == box.left() ? 0 : -2 * radius, y == box.top() ? 0 : -2 * radius);
        // arcTo() draws the straight side up to the arc by itself. Without a radius there is no
        // arc, so the side must be drawn to the corner.
        if (radius > 0)
            path.arcTo(QRectF(QPointF(x, y) + inward, QSizeF(2 * radius, 2 * radius)), startAngle, -90);
        else
            path.lineTo(x, y);
    };
    path.moveTo(box.center().x(), box.top());
    corner(box.right(), box.top(), top, 90);
    corner(box.right(), box.bottom(), bottom, 0);
    corner(box.left(), box.bottom(), bottom, 270);
    corner(box.left(), box.top(), top, 180);
    path.closeSubpath();
    return path;
}

QPainterPath beveled(QSizeF size, double bevel)
{
    const double w = size.width();
    const double h = size.height();
    QPainterPath path;
    path.addPolygon(QList<QPointF>{{bevel, 0},
                                   {w - bevel, 0},
                                   {w, bevel},
                                   {w, h - bevel},
                                   {w - bevel, h},
                                   {bevel, h},
                                   {0, h - bevel},
                                   {0, bevel}});
    path.closeSubpath();
    return path;
}

QPainterPath scooped(const QRectF& box, double radius)
{
    QPainterPath path({box.center().x(), box.top()});
    double startAngle = 180;
    // The circles are centred on the corners themselves and swept against the direction of the
    // outline, which makes the corners curve inwards. The first arc leaves the top edge one radius
    // before the corner and ends one radius below it.
    for (const auto corner : {box.topRight(), box.bottomRight(), box.bottomLeft(), box.topLeft()}) {
        path.arcTo(corner.x() - radius, corner.y() - radius, 2 * radius, 2 * radius, startAngle, 90);
        startAngle -= 90;
    }
    path.closeSubpath();
    return path;
}

// A notch and its curve take 18 + 12 = 30 at each end of a side, so a notched shape needs at least
// 60 both ways for its edges not to double back.
constexpr double notch = 18;
constexpr double curve = 12;

// From the top edge down the notched right side to the bottom edge.
QPainterPath notchedSide(QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    QPainterPath path({w - notch - curve, 0});
    path.quadTo(w - notch, 0, w - notch, curve);
    path.lineTo(w - notch, notch);
    path.quadTo(w, notch, w, notch + curve);
    path.lineTo(w, h - notch - curve);
    path.quadTo(w, h - notch, w - notch, h - notch);
    path.lineTo(w - notch, h - curve);
    path.quadTo(w - notch, h, w - notch - curve, h);
    return path;
}

QPainterPath notched(QSizeF size)
{
    auto path = notchedSide(size);
    // The half turn makes the right side into the left one, running upwards. Connecting the two
    // draws the bottom edge, and closing the path draws the top.
    path.connectPath(QTransform(-1, 0, 0, -1, size.width(), size.height()).map(path));
    path.closeSubpath();
    return path;
}

QPainterPath leftRail(QSizeF size)
{
    auto path = notchedSide(size);
    // The left side has plain rounded corners, with no notches.
    path.lineTo(curve, size.height());
    path.quadTo(0, size.height(), 0, size.height() - curve);
    path.lineTo(0, curve);
    path.quadTo(0, 0, curve, 0);
    path.closeSubpath();
    return path;
}

QPainterPath atOrigin(Outline::Shape shape, QSizeF size, double radius)
{
    const QRectF box({}, size);
    switch (shape) {
    case Outline::Rounded:
        return rounded(box, radius, radius);
    case Outline::RoundedTop:
        return rounded(box, radius, 0);
    case Outline::RoundedBottom:
        return rounded(box, 0, radius);
    case Outline::Bevel:
        return beveled(size, radius);
    case Outline::Scooped:
        return scooped(box, radius);
    case Outline::Notched:
        return notched(size);
    case Outline::LeftRail:
        return leftRail(size);
    case Outline::RightRail:
        // Mirrors the left rail: x becomes width - x.
        return QTransform(-1, 0, 0, 1, size.width(), 0).map(leftRail(size));
    case Outline::Oval:
        break;
    }
    QPainterPath oval;
    oval.addEllipse(box);
    return oval;
}

} // namespace

QPainterPath Outline::path(Shape shape, const QRectF& box, double radius)
{
    // Also keeps the limit below from being negative, which std::clamp() does not allow.
    if (box.isEmpty())
        return {};
    // A box of 100 x 40 with a radius of 30 gets 20, so its rounded ends become half circles.
    const double limit = std::min(box.width(), box.height()) / 2;
    return atOrigin(shape, box.size(), std::clamp(radius, 0.0, limit)).translated(box.topLeft());
}
