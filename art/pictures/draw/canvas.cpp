/*
 * Paints shapes, images and light effects into one premultiplied image, turning picture units into
 * pixels through the current transform. Fills and strokes go straight to the image, whereas
 * shadows and embossing first draw the shape as an alpha mask over a pixel area, let the relief
 * functions colour it, and compose the result back. The methods that take steps swap the transform
 * while the callback runs, and `within` swaps the image too, so painting calls inside need not
 * know where they land.
 */
#include "draw/canvas.h"

#include "draw/relief.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <random>
#include <span>
#include <utility>

namespace {

struct SmoothPainter : QPainter {
    SmoothPainter(QImage& image, const QTransform& transform)
        : QPainter(&image)
    {
        setRenderHints(Antialiasing | SmoothPixmapTransform);
        setTransform(transform);
    }
};

QImage blank(QSize size, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(size, format);
    // A new QImage holds undefined pixels, so it is cleared to transparent.
    image.fill(0);
    return image;
}

QTransform relativeTo(const QRect& area, const QTransform& transform)
{
    // The left operand applies first: points go to picture pixels, then shift so that the area's
    // corner becomes 0, 0.
    return transform * QTransform::fromTranslate(-area.x(), -area.y());
}

} // namespace

Canvas::Canvas(QSizeF size, double scale)
    : m_size(size)
    , m_image(blank((size * scale).toSize()))
    , m_transform(QTransform::fromScale(scale, scale))
{
}

double Canvas::pixels(double length) const
{
    // The determinant is the factor for areas, so its root is the mean factor for lengths: scales
    // of 2 and 8 give 4. A mirrored setting has a negative one, hence the absolute value.
    return length * std::sqrt(std::abs(m_transform.determinant()));
}

void Canvas::wash(const QBrush& brush)
{
    // Mapping the image's own rectangle back through the transform covers it even when turned; two
    // spare pixels keep the smoothed edge out of sight.
    fill(rounded(m_transform.inverted().mapRect(inset(m_image.rect(), -2))), brush);
}

void Canvas::fill(const Shape& shape, const QBrush& brush)
{
    SmoothPainter(m_image, m_transform).fillPath(shape, brush);
}

void Canvas::stroke(const Shape& shape, const QBrush& brush, double width)
{
    // Qt draws pens thinner than a pixel with a cruder method than it fills outlines.
    if (pixels(width) <= 1)
        return fill(outline(shape, width), brush);
    SmoothPainter(m_image, m_transform).strokePath(shape, {brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
}

void Canvas::ink(const Shape& shape, const QBrush& brush, double width)
{
    // The pen is centred on the edge, so half of the doubled width lies inside, where the fill
    // then covers it.
    stroke(shape, Hue::ink, 2 * width);
    fill(shape, brush);
}

void Canvas::draw(const QImage& image, const QRectF& box)
{
    SmoothPainter(m_image, m_transform).drawImage(box, image);
}

void Canvas::shadow(const Shape& shape, double blur, double drop, QColor colour)
{
    // The three blur passes together reach about 1.5 times the blur. The drop is added in pixels,
    // so shadows fall straight down however the shape is turned.
    const QRect area = pixelArea(shape, 1.5 * blur);
    if (!area.isEmpty())
        compose(softened(maskOf(shape, area), pixels(blur), colour), area.topLeft() + QPointF(0, pixels(drop)));
}

void Canvas::innerShadow(const Shape& shape, double blur, QColor colour)
{
    // Under the odd-even rule the added shape becomes a hole in a frame, whose shadow then falls
    // inwards. Its outer edge lies 2 blurs away, or 1.75 after the drop, beyond the blur's reach.
    Shape surround = rounded(inset(shape.boundingRect(), -2 * blur));
    surround.addPath(shape);
    within(shape, [&] { shadow(surround, blur, blur / 4, colour); });
}

void Canvas::glow(QPointF centre, double radius, QColor colour)
{
    fill(circle(centre, radius),
         radial(centre, radius,
                {colour, faded(colour, 0.62), faded(colour, 0.3), faded(colour, 0.11), faded(colour, 0.025),
                 faded(colour, 0)}));
}

void Canvas::emboss(const Shape& shape, double bevel, const Material& material)
{
    const QRect area = pixelArea(shape, bevel);
    if (!area.isEmpty())
        compose(raised(maskOf(shape, area), pixels(bevel), material), area.topLeft());
}

void Canvas::mount(const Shape& shape, double bevel, const Material& material)
{
    shadow(shape, bevel, 0.8 * bevel, faded(Hue::black, 0.75));
    emboss(shape, bevel, material);
}

void Canvas::grain(int strength)
{
    // The default seed makes the grain the same on every run.
    std::minstd_rand random;
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(m_image.bits()), m_image.width() * m_image.height())) {
        const int shift = int(random() % (2 * strength + 1)) - strength;
        // A premultiplied channel may not exceed its alpha, so clear pixels stay clear.
        const auto moved = [&](int channel) { return std::clamp(channel + shift, 0, qAlpha(pixel)); };
        pixel = qRgba(moved(qRed(pixel)), moved(qGreen(pixel)), moved(qBlue(pixel)), qAlpha(pixel));
    }
}

void Canvas::vignette(double strength)
{
    const auto dark = [&](double share) { return faded(0x020106_rgb, share * strength); };
    // In a unit square stretched to the picture, the circle becomes an ellipse. The farthest
    // corners lie about 0.72 from the centre, just inside the radius.
    with(QTransform::fromScale(m_size.width(), m_size.height()),
         [&] { wash(radial({0.5, 0.48}, 0.74, {dark(0), dark(0.03), dark(0.2), dark(0.55), dark(1)})); });
}

void Canvas::with(const QTransform& transform, const Steps& steps)
{
    // The new transform applies before the current one, so nested settings add up.
    const QTransform before = std::exchange(m_transform, transform * m_transform);
    steps();
    m_transform = before;
}

void Canvas::at(QPointF origin, const Steps& steps)
{
    at(origin, 1, 0, steps);
}

void Canvas::at(QPointF origin, double scale, const Steps& steps)
{
    at(origin, scale, 0, steps);
}

void Canvas::at(QPointF origin, double scale, double angle, const Steps& steps)
{
    with(QTransform::fromTranslate(origin.x(), origin.y()).rotate(angle).scale(scale, scale), steps);
}

void Canvas::onBothSides(const Steps& steps)
{
    steps();
    with(QTransform::fromScale(-1, 1), steps);
}

void Canvas::around(int count, const Steps& steps)
{
    for (int i = 0; i < count; ++i)
        at({}, 1, 360.0 * i / count, steps);
}

void Canvas::within(const Shape& shape, const Steps& steps)
{
    const QRect area = pixelArea(shape, 0);
    if (area.isEmpty())
        return;
    // The mask must be made before the swap below, while the transform still refers to the outer
    // image.
    const QImage mask = maskOf(shape, area);
    QImage below = std::exchange(m_image, blank(area.size()));
    const QTransform before = std::exchange(m_transform, relativeTo(area, m_transform));
    steps();
    m_transform = before;
    QImage layer = std::exchange(m_image, std::move(below));
    {
        // Keeps the layer only where the mask covers it; the block ends the painter before the
        // layer is used.
        QPainter painter(&layer);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, mask);
    }
    compose(layer, area.topLeft());
}

QRect Canvas::pixelArea(const Shape& shape, double margin) const
{
    const double reach = pixels(margin) + 2;
    // The image's rectangle grows as well, so that a shape just outside the picture can still cast
    // its blur into it.
    return (inset(m_transform.mapRect(shape.boundingRect()), -reach) & inset(m_image.rect(), -reach)).toAlignedRect();
}

QImage Canvas::maskOf(const Shape& shape, const QRect& area) const
{
    QImage mask = blank(area.size(), QImage::Format_Alpha8);
    SmoothPainter(mask, relativeTo(area, m_transform)).fillPath(shape, Qt::black);
    return mask;
}

void Canvas::compose(const QImage& layer, QPointF position)
{
    // Rounding to a whole pixel avoids resampling the layer.
    QPainter(&m_image).drawImage(position.toPoint(), layer);
}
