// Gradients and shadows as values, for Surface and PaintedText.
#pragma once

#include <QBrush>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// A gradient that takes the size of whatever box it fills. Points are fractions of that box.
struct BoxGradient {
    enum class Kind { linear, radial, sweep };

    Kind kind = Kind::linear;
    QGradientStops stops;
    QPointF from; // the centre of a radial or a sweep gradient
    QPointF to;
    double radius = 0; // as a fraction of the box's shorter side

    bool operator==(const BoxGradient&) const = default;
};

struct Shadow {
    QColor color;
    double blur = 0;
    QPointF offset;
    double spread = 0;

    double sigma() const { return blur > 0 ? blur * 0.57735 + 0.5 : 0; }
    // How far it reaches beyond the shape that casts it.
    double reach() const { return 3 * sigma() + spread + std::max(std::abs(offset.x()), std::abs(offset.y())); }

    bool operator==(const Shadow&) const = default;
};

// A paint is a colour or a BoxGradient; a list of paints is laid one over the other.
QList<QBrush> brushesFor(const QVariant& paint, const QRectF& box);
QList<Shadow> shadowsIn(const QVariantList& values);
// Writes a paint or a list of shadows into a cache key.
void describe(QDataStream& key, const QVariant& value);

// Colours are spread evenly unless stops are given.
class Paint : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static QVariant linear(QPointF from, QPointF to, const QVariantList& colors,
                                       const QVariantList& stops = {});
    Q_INVOKABLE static QVariant vertical(const QVariantList& colors, const QVariantList& stops = {});
    Q_INVOKABLE static QVariant horizontal(const QVariantList& colors, const QVariantList& stops = {});
    // From the top left to the bottom right.
    Q_INVOKABLE static QVariant diagonal(const QVariantList& colors, const QVariantList& stops = {});
    Q_INVOKABLE static QVariant radial(QPointF centre, double radius, const QVariantList& colors,
                                       const QVariantList& stops = {});
    // Clockwise round the centre, from three o'clock.
    Q_INVOKABLE static QVariant sweep(const QVariantList& colors, const QVariantList& stops = {});

    Q_INVOKABLE static QVariant shadow(const QColor& color, double blur, double dx = 0, double dy = 0,
                                       double spread = 0);

    // The colour that lies the given fraction of the way from one to the other.
    Q_INVOKABLE static QColor mix(const QColor& from, const QColor& to, double fraction);
    // One colour composited over another.
    Q_INVOKABLE static QColor over(const QColor& top, const QColor& bottom);
    // The grey of the same luminance and opacity.
    Q_INVOKABLE static QColor gray(const QColor& color);
};
