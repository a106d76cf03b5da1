/*
 * Derives colours from one another and builds brushes from them. Shading, lighting and the enamel
 * material all rest on `mixed`, and the gradient functions all hand their colours to `withStops`.
 */
#include "draw/paint.h"

#include <cmath>

namespace {

QBrush withStops(QGradient&& gradient, std::initializer_list<QColor> colours)
{
    double index = 0;
    // Three colours land at 0, 0.5 and 1; at least two are needed, as the divisor is one less than
    // their number.
    for (const QColor& colour : colours)
        gradient.setColorAt(index++ / double(colours.size() - 1), colour);
    return gradient;
}

} // namespace

QColor mixed(QColor from, QColor to, double amount)
{
    const auto blend = [amount](float a, float b) { return std::lerp(a, b, float(amount)); };
    return QColor::fromRgbF(blend(from.redF(), to.redF()), blend(from.greenF(), to.greenF()),
                            blend(from.blueF(), to.blueF()), blend(from.alphaF(), to.alphaF()));
}

QColor faded(QColor colour, double opacity)
{
    // Scales the alpha already there: half of 0.5 gives 0.25.
    colour.setAlphaF(float(opacity) * colour.alphaF());
    return colour;
}

QColor shaded(QColor colour, double amount)
{
    return mixed(colour, 0x030208_rgb, amount);
}

QColor lit(QColor colour, double amount)
{
    // Brightening before whitening keeps the colour rich.
    return mixed(colour.lighter(100 + int(90 * amount)), 0xfffaf0_rgb, amount * amount);
}

QBrush linear(QPointF from, QPointF to, std::initializer_list<QColor> colours)
{
    return withStops(QLinearGradient(from, to), colours);
}

QBrush vertical(double top, double bottom, std::initializer_list<QColor> colours)
{
    return linear({0, top}, {0, bottom}, colours);
}

QBrush radial(QPointF centre, double radius, std::initializer_list<QColor> colours)
{
    return withStops(QRadialGradient(centre, radius), colours);
}

Material enamel(QColor colour)
{
    // The order from dark to bright matters, since `raised` picks colours by position.
    return {shaded(colour, 0.8), shaded(colour, 0.45), colour, lit(colour, 0.35), lit(colour, 0.85)};
}
