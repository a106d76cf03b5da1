/*
 * Builds gradients and shadows as values that travel in a QVariant, and turns them into what
 * painting needs. Gradient points stay fractions until brushesFor meets the actual box, so one
 * value can fill boxes of different sizes. describe tells the same kinds of paint apart and writes
 * them as bytes for a cache key, so a kind added to one of the two belongs in the other too. The
 * colour functions at the end are plain arithmetic and share no state with the rest.
 */
#include "widgets/paint/paint.h"

#include <QDataStream>

#include <cmath>

namespace {

QGradientStops stopsOf(const QVariantList& colors, const QVariantList& positions)
{
    QGradientStops stops;
    for (qsizetype index = 0; index < colors.size(); ++index) {
        // Three colours fall at 0, 0.5 and 1. A single colour lands at 0, as the divisor is kept
        // at 1 or more. When fewer positions than colours are given, the remaining colours take
        // their even place.
        const double even = static_cast<double>(index) / static_cast<double>(std::max<qsizetype>(colors.size() - 1, 1));
        stops.append({index < positions.size() ? positions[index].toDouble() : even, colors[index].value<QColor>()});
    }
    return stops;
}

QBrush brushFor(const BoxGradient& gradient, const QRectF& box)
{
    const auto inBox = [&](QPointF point) {
        return box.topLeft() + QPointF(point.x() * box.width(), point.y() * box.height());
    };
    QGradient result;
    auto stops = gradient.stops;
    switch (gradient.kind) {
    case BoxGradient::Kind::linear:
        result = QLinearGradient(inBox(gradient.from), inBox(gradient.to));
        break;
    case BoxGradient::Kind::radial:
        result = QRadialGradient(inBox(gradient.from), gradient.radius * std::min(box.width(), box.height()));
        break;
    case BoxGradient::Kind::sweep:
        // Qt's conical gradient turns the other way.
        result = QConicalGradient(inBox(gradient.from), 0);
        // A stop at 0.25 moves to 0.75, which Qt, counting anticlockwise from three o'clock, puts
        // at six o'clock: a quarter turn clockwise.
        for (auto& [position, color] : stops)
            position = 1 - position;
        break;
    }
    result.setStops(stops);
    return result;
}

template <class T>
bool holds(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<T>();
}

// An array that comes from a view may still be wrapped as a script value.
bool isList(const QVariant& value)
{
    // A string also converts to a list, yet a colour name must stay a single paint.
    return !holds<QString>(value) && value.canConvert<QVariantList>();
}

} // namespace

QList<QBrush> brushesFor(const QVariant& paint, const QRectF& box)
{
    if (holds<BoxGradient>(paint))
        return {brushFor(paint.value<BoxGradient>(), box)};
    QList<QBrush> brushes;
    // Nested lists are flattened in order, so the first paint ends up lowest when the brushes are
    // painted in turn. A value that gives no valid colour adds no brush.
    if (isList(paint)) {
        for (const auto& layer : paint.toList())
            brushes << brushesFor(layer, box);
    } else if (const auto color = paint.value<QColor>(); color.isValid()) {
        brushes << color;
    }
    return brushes;
}

QList<Shadow> shadowsIn(const QVariantList& values)
{
    QList<Shadow> shadows;
    for (const auto& value : values)
        shadows << value.value<Shadow>();
    return shadows;
}

void describe(QDataStream& key, const QVariant& value)
{
    if (holds<BoxGradient>(value)) {
        const auto gradient = value.value<BoxGradient>();
        // A field added to BoxGradient has to be written here too, or looks that differ in it
        // alone would share a key.
        key << gradient.kind << gradient.stops << gradient.from << gradient.to << gradient.radius;
    } else if (holds<Shadow>(value)) {
        const auto shadow = value.value<Shadow>();
        key << shadow.color << shadow.blur << shadow.offset << shadow.spread;
    } else if (isList(value)) {
        const auto elements = value.toList();
        // The count keeps nested lists apart: [[a, b], [c]] and [[a], [b, c]] would otherwise
        // write the same bytes.
        key << elements.size();
        for (const auto& element : elements)
            describe(key, element);
    } else {
        key << value.value<QColor>();
    }
}

QVariant Paint::linear(QPointF from, QPointF to, const QVariantList& colors, const QVariantList& stops)
{
    return QVariant::fromValue(BoxGradient{.stops = stopsOf(colors, stops), .from = from, .to = to});
}

QVariant Paint::vertical(const QVariantList& colors, const QVariantList& stops)
{
    return linear({0, 0}, {0, 1}, colors, stops);
}

QVariant Paint::horizontal(const QVariantList& colors, const QVariantList& stops)
{
    return linear({0, 0}, {1, 0}, colors, stops);
}

QVariant Paint::diagonal(const QVariantList& colors, const QVariantList& stops)
{
    return linear({0, 0}, {1, 1}, colors, stops);
}

QVariant Paint::radial(QPointF centre, double radius, const QVariantList& colors, const QVariantList& stops)
{
    return QVariant::fromValue(BoxGradient{
        .kind = BoxGradient::Kind::radial, .stops = stopsOf(colors, stops), .from = centre, .radius = radius});
}

QVariant Paint::sweep(const QVariantList& colors, const QVariantList& stops)
{
    return QVariant::fromValue(
        BoxGradient{.kind = BoxGradient::Kind::sweep, .stops = stopsOf(colors, stops), .from = {0.5, 0.5}});
}

QVariant Paint::shadow(const QColor& color, double blur, double dx, double dy, double spread)
{
    return QVariant::fromValue(Shadow{.color = color, .blur = blur, .offset = {dx, dy}, .spread = spread});
}

QColor Paint::mix(const QColor& from, const QColor& to, double fraction)
{
    const auto channel = [&](auto read) {
        return std::lerp((from.*read)(), (to.*read)(), static_cast<float>(fraction));
    };
    return QColor::fromRgbF(channel(&QColor::redF), channel(&QColor::greenF), channel(&QColor::blueF),
                            channel(&QColor::alphaF));
}

QColor Paint::over(const QColor& top, const QColor& bottom)
{
    // Half-opaque over half-opaque gives 0.5 + 0.5 * 0.5 = 0.75, and the top colour then weighs
    // 0.5 / 0.75, or two thirds. When both are fully transparent that division would be by zero,
    // so top is returned as it is.
    const float alpha = top.alphaF() + bottom.alphaF() * (1 - top.alphaF());
    QColor result = alpha > 0 ? mix(bottom, top, top.alphaF() / alpha) : top;
    // mix has blended the two alphas as well, so its alpha is replaced.
    result.setAlphaF(alpha);
    return result;
}

QColor Paint::gray(const QColor& color)
{
    // Rounding could push the sum for white just above 1, beyond the usual range of fromRgbF.
    const float luminance = std::min(1.0f, 0.2126f * color.redF() + 0.7152f * color.greenF() + 0.0722f * color.blueF());
    return QColor::fromRgbF(luminance, luminance, luminance, color.alphaF());
}
