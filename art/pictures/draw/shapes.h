// Outlines to paint. Angles are degrees, clockwise from straight up.
#pragma once

#include <QPainterPath>

#include <array>
#include <string_view>

using Shape = QPainterPath;

/// A shape from the path data of SVG.
Shape svg(std::string_view data);
/// The closed shape whose right half runs from the line x = 0 back to that line.
Shape symmetric(std::string_view rightHalf);

QPointF polar(double radius, double angle);
QRectF centred(QPointF centre, double width, double height);
QRectF inset(const QRectF& box, double margin);
std::array<QPointF, 4> cornersOf(const QRectF& box);

Shape circle(QPointF centre, double radius);
Shape ellipse(QPointF centre, double radiusX, double radiusY);
Shape rounded(const QRectF& box, double radius = 0);
Shape star(int points, double outer, double inner, double angle = 0);
Shape roundedPolygon(const QPolygonF& corners, double reach);
/// A round shape whose edge is a ring of pointed lobes.
Shape scalloped(int lobes, double outer, double inner);
/// The four-centred pointed arch of Persian building.
Shape arch(const QRectF& box);
/// A plate whose ends swell and come to a point.
Shape cartouche(const QRectF& box);

/// The area that a pen of `width` covers along the shape.
Shape outline(const Shape& shape, double width);
Shape placed(const Shape& shape, QPointF position, double scale = 1, double angle = 0);
/// The shape scaled evenly to the largest size that fits, and centred.
Shape fitted(const Shape& shape, const QRectF& box);
Shape withMirrorImage(const Shape& shape);
Shape ringOf(const Shape& shape, int count, double firstAngle = 0);
/// Both shapes as one; cheaper and safer than a union where they are only filled.
Shape joined(Shape shape, const Shape& other);
