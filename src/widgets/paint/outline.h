// The shapes in which surfaces are drawn and pictures are cut.
#pragma once

#include <QObject>
#include <QPainterPath>
#include <QtQml/qqmlregistration.h>

namespace Outline {
Q_NAMESPACE
QML_ELEMENT

enum Shape {
    Rounded,
    RoundedTop,
    RoundedBottom,
    Bevel, // corners cut off at 45°
    Scooped, // corners bitten out by quarter circles
    Oval,
    Notched, // all four corners turned inward
    LeftRail, // notched on the right, rounded on the left
    RightRail,
};
Q_ENUM_NS(Shape)

// `radius` is the size of the rounded or bevelled corners; it is limited to half the shorter side.
QPainterPath path(Shape shape, const QRectF& box, double radius);

} // namespace Outline
