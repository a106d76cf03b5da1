/*
 * Turns the alpha mask of a shape into a coloured layer of the same size. Both entry points first
 * blur the mask into a field of floats: `softened` uses the result as opacity, while `raised`
 * reads it as a height map, works out the slope at each pixel and looks up a colour for the light
 * it catches. The layers are premultiplied, ready to be drawn over a picture.
 */
#include "draw/relief.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Field = std::vector<float>;

/// Averages each column over a sliding window. A fractional radius weighs the two outermost rows in part.
void blurColumns(const Field& field, Field& result, int width, int height, float radius)
{
    const int reach = int(radius);
    const float fringe = radius - float(reach);
    // A radius of 2.5 takes five whole rows and two halves, so the sum is divided by 6.
    const float weight = 1 / (2 * radius + 1);
    const Field empty(width);
    // Rows beyond the field count as zero, so coverage fades out at the borders.
    const auto row = [&](int y) { return y < 0 || y >= height ? empty.data() : &field[size_t(y) * width]; };
    Field sums(width);
    // Starting above the field fills the running sums before row 0 is written. Each step adds the
    // row that enters the window and drops the one that leaves, so the cost does not grow with the
    // radius.
    for (int y = -reach; y < height; ++y) {
        const float* entering = row(y + reach);
        const float* above = row(y - reach - 1);
        const float* below = row(y + reach + 1);
        for (int x = 0; x < width; ++x)
            sums[x] += entering[x] - above[x];
        for (int x = 0; y >= 0 && x < width; ++x)
            result[size_t(y) * width + x] = (sums[x] + fringe * (above[x] + below[x])) * weight;
    }
}

void transpose(const Field& field, Field& result, int width, int height)
{
    constexpr int band = 16; // rows read together, to stay in the cache

    for (int top = 0; top < height; top += band)
        for (int x = 0; x < width; ++x)
            for (int y = top; y < std::min(top + band, height); ++y)
                result[size_t(x) * height + y] = field[size_t(y) * width + x];
}

/// Coverage from 0 to 1. Three box blurs come close to a Gaussian one.
Field blurred(const QImage& mask, double radius)
{
    int width = mask.width();
    int height = mask.height();
    Field field(size_t(width) * height);
    // Copied row by row because QImage pads its rows to four bytes, while the field is packed.
    for (int y = 0; y < height; ++y)
        std::transform(mask.scanLine(y), mask.scanLine(y) + width, &field[size_t(y) * width],
                       [](uchar alpha) { return float(alpha) / 255; });
    Field spare(field.size());
    // Only columns are blurred, so the field is turned on its side after each axis; the second
    // turn restores the layout and the swapped sizes.
    for (int axis = 0; axis < 2; ++axis) {
        for (int pass = 0; pass < 3; ++pass) {
            blurColumns(field, spare, width, height, float(radius) / 2);
            field.swap(spare);
        }
        transpose(field, spare, width, height);
        field.swap(spare);
        std::swap(width, height);
    }
    return field;
}

QRgb withAlpha(QRgb colour, int alpha)
{
    return qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha));
}

std::array<QRgb, 256> rampOf(const Material& material)
{
    std::array<QRgb, 256> ramp;
    // Each pair of neighbouring colours spans 64 entries: entry 96 lies halfway between the second
    // and third. The last, 255, blends the fourth and fifth, so the index stays in range.
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = mixed(material[i / 64], material[i / 64 + 1], double(i % 64) / 64).rgb();
    return ramp;
}

} // namespace

QImage softened(const QImage& mask, double radius, QColor colour)
{
    QImage image(mask.size(), QImage::Format_ARGB32_Premultiplied);
    std::ranges::transform(blurred(mask, radius), reinterpret_cast<QRgb*>(image.bits()),
                           [rgb = colour.rgb(), alpha = float(colour.alpha())](float coverage) {
                               return withAlpha(rgb, int(coverage * alpha + 0.5F));
                           });
    return image;
}

QImage raised(const QImage& mask, double bevel, const Material& material)
{
    const int width = mask.width();
    const int height = mask.height();
    const Field heights = blurred(mask, bevel);
    const auto ramp = rampOf(material);
    // A wider bevel spreads the same rise over more pixels; multiplying by it keeps the slopes
    // comparable at any size.
    const float steepness = 1.5F * float(bevel + 0.6);
    QImage image(mask.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    // The outermost pixels lack a neighbour for the slopes and stay transparent.
    for (int y = 1; y < height - 1; ++y) {
        const uchar* coverage = mask.scanLine(y);
        const float* here = &heights[size_t(y) * width];
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 1; x < width - 1; ++x) {
            if (!coverage[x])
                continue;
            const float slopeX = (here[x + 1] - here[x - 1]) * steepness;
            const float slopeY = (here[x + width] - here[x - width]) * steepness;
            const float flatness = 1 / std::sqrt(1 + slopeX * slopeX + slopeY * slopeY);
            // Slopes are positive where the surface rises to the right or downwards, so upper and
            // left edges are lit, the upper ones most.
            const float facing = (0.45F * slopeX + 0.89F * slopeY) * flatness;
            // A broad band of reflection keeps flat faces from looking like paint.
            const float sheen = std::cos(5.2F * (0.3F * float(x) / width + 0.7F * float(y) / height) - 1.3F);
            // A flat face gets 0.53 give or take 0.11, near the middle colour. Steep edges facing
            // away fall below 0, hence the clamp.
            const float light = 0.53F + 0.56F * facing - 0.22F * (1 - flatness) + 0.11F * sheen;
            // The alpha comes from the unblurred mask, which keeps the silhouette sharp.
            pixels[x] = withAlpha(ramp[std::clamp(int(light * 255), 0, 255)], coverage[x]);
        }
    }
    return image;
}
