// A picture being painted, in units of its own rather than pixels.
#pragma once

#include "draw/paint.h"
#include "draw/shapes.h"

#include <QImage>
#include <QTransform>

#include <functional>

class Canvas {
public:
    using Steps = std::function<void()>;

    Canvas(QSizeF size, double scale);

    const QImage& image() const { return m_image; }
    QRectF bounds() const { return {{}, m_size}; }
    /// How many pixels a length takes here.
    double pixels(double length) const;

    /// Fills the whole picture, or all that `within` lets through.
    void wash(const QBrush& brush);
    void fill(const Shape& shape, const QBrush& brush);
    void stroke(const Shape& shape, const QBrush& brush, double width);
    /// Fills a shape and draws a dark line round it.
    void ink(const Shape& shape, const QBrush& brush, double width = 1);
    void draw(const QImage& image, const QRectF& box);

    void shadow(const Shape& shape, double blur, double drop, QColor colour = {0, 0, 0, 150});
    /// The shade that the edge of a hollow casts into it.
    void innerShadow(const Shape& shape, double blur, QColor colour);
    void glow(QPointF centre, double radius, QColor colour);
    /// Casts the shape in a material, with rounded edges.
    void emboss(const Shape& shape, double bevel, const Material& material = Metal::gold);
    /// The same, standing on its own shadow.
    void mount(const Shape& shape, double bevel, const Material& material = Metal::gold);
    /// Roughens what is painted so far, like cloth or paper; `strength` is in levels of 255.
    void grain(int strength);
    /// Darkens the picture towards its corners.
    void vignette(double strength);

    // Each of these runs the steps in a changed setting.
    void with(const QTransform& transform, const Steps& steps);
    void at(QPointF origin, const Steps& steps);
    void at(QPointF origin, double scale, const Steps& steps);
    void at(QPointF origin, double scale, double angle, const Steps& steps);
    void onBothSides(const Steps& steps);
    void around(int count, const Steps& steps);
    /// Cuts what the steps paint to the shape, with a smooth edge.
    void within(const Shape& shape, const Steps& steps);

private:
    QRect pixelArea(const Shape& shape, double margin) const;
    QImage maskOf(const Shape& shape, const QRect& area) const;
    void compose(const QImage& layer, QPointF position);

    QSizeF m_size;
    QImage m_image;
    QTransform m_transform;
};
