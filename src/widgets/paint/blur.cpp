/*
 * Draws the shape into an alpha mask, blurs that in two one-way passes and uses it to cut the
 * shadow out of a sheet of the one colour. The second transposing pass also turns the mask upright
 * again.
 */
#include "widgets/paint/blur.h"

#include <QtMath>

#include <numeric>
#include <vector>

namespace {

// A sigma of 2.5 gives a radius of 8 and so 17 weights. They are scaled to add up to 1, which
// keeps evenly covered areas at their strength. A sigma of 0 gives the single weight 1.
std::vector<float> gaussianKernel(double sigma)
{
    const int radius = qCeil(3 * sigma);
    std::vector<float> weights;
    for (int offset = -radius; offset <= radius; ++offset)
        weights.push_back(radius == 0 ? 1 : static_cast<float>(std::exp(-offset * offset / (2 * sigma * sigma))));
    const float total = std::reduce(weights.begin(), weights.end());
    for (float& weight : weights)
        weight /= total;
    return weights;
}

// Blurs the rows of an alpha image and writes them as columns, so that two passes blur both ways.
QImage blurAndTranspose(const QImage& source, const std::vector<float>& kernel)
{
    const int radius = static_cast<int>(kernel.size() / 2);
    const int width = source.width();
    QImage result(source.size().transposed(), QImage::Format_Alpha8);
    uchar* const columns = result.bits();
    const qsizetype stride = result.bytesPerLine();
    // The margins stay zero for every row, so whatever lies beyond the image counts as
    // transparent.
    std::vector<float> padded(width + 2 * radius);
    for (int y = 0; y < source.height(); ++y) {
        std::copy_n(source.constScanLine(y), width, padded.begin() + radius);
        // The window that starts at padded[x] has pixel x in its middle. Starting the sum at 0.5
        // makes the cast round to the nearest value.
        for (int x = 0; x < width; ++x)
            columns[x * stride + y] =
                static_cast<uchar>(std::inner_product(kernel.begin(), kernel.end(), &padded[x], 0.5F));
    }
    return result;
}

} // namespace

void drawBlurred(QPainter& painter, const QRectF& area, double sigma, const QColor& color,
                 const std::function<void(QPainter&)>& draw)
{
    // A blur hides detail, so it is worked out at the resolution where its sigma is a few pixels: that keeps it cheap.
    constexpr double workingSigma = 2.5;
    const double deviceScale = std::abs(painter.deviceTransform().m11());
    // With a sigma of 10 on a device scale of 2, this is 0.25, and the blur runs with a sigma of
    // 2.5 pixels.
    const double scale = sigma > 0 ? std::min(deviceScale, workingSigma / sigma) : deviceScale;

    QImage mask(qCeil(area.width() * scale), qCeil(area.height() * scale), QImage::Format_Alpha8);
    if (mask.isNull())
        return;
    mask.fill(0);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.scale(scale, scale);
        maskPainter.translate(-area.topLeft());
        draw(maskPainter);
    }
    const auto kernel = gaussianKernel(sigma * scale);
    QImage blurred(mask.size(), QImage::Format_ARGB32_Premultiplied);
    blurred.fill(color);
    {
        QPainter tint(&blurred);
        tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        tint.drawImage(0, 0, blurAndTranspose(blurAndTranspose(mask, kernel), kernel));
    }
    // Sized from the pixels, which were rounded up, so that the picture is not squeezed into the
    // area.
    painter.drawImage(QRectF(area.topLeft(), QSizeF(blurred.size()) / scale), blurred);
}
