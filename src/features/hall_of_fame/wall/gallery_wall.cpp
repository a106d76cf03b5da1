#include "features/hall_of_fame/wall/gallery_wall.h"

#include <QtMath>

#include <cmath>
#include <numbers>

namespace {

// The centre is in fractions of the wall, the width in fractions of its content width, the tilt in radians.
struct PlaqueSlot {
    double x;
    double y;
    double width;
    double tilt;
    double depth;
};

constexpr std::array<PlaqueSlot, GalleryWall::cupsPerPage> plaqueSlots{{
    {0.28, 0.13, 0.24, 0, 0.88},
    {0.72, 0.13, 0.24, 0, 0.88},
    {0.14, 0.4, 0.26, 0.04, 0.58},
    {0.5, 0.38, 0.26, 0, 0.62},
    {0.86, 0.4, 0.26, -0.04, 0.58},
    {0.16, 0.72, 0.28, 0.05, 0.22},
    {0.5, 0.7, 0.29, 0, 0.16},
    {0.84, 0.72, 0.28, -0.05, 0.22},
}};

constexpr QSizeF landscapeWall{1672, 941};

bool isLandscape(double width)
{
    return width >= 600;
}

QRectF centredAt(QPointF centre, QSizeF size)
{
    QRectF rect({}, size);
    rect.moveCenter(centre);
    return rect;
}

QSizeF frameSize(double aspectRatio, QSizeF limit)
{
    return QSizeF(aspectRatio, 1).scaled(limit, Qt::KeepAspectRatio);
}

} // namespace

QString GalleryWall::background(double width)
{
    return QString("assets/images/backgrounds/%1/hall_of_fame.png").arg(isLandscape(width) ? "desktop" : "mobile");
}

PlaquePlace GalleryWall::plaque(QSizeF page, int slotIndex, double aspectRatio)
{
    const auto& slot = plaqueSlots[std::clamp(slotIndex, 0, cupsPerPage - 1)];
    const auto picture = isLandscape(page.width()) ? landscapeWall : landscapeWall.transposed();
    const auto wall = centredAt(QRectF({}, page).center(), picture.scaled(page, Qt::KeepAspectRatio));
    const double contentWidth = 0.88 * wall.width();
    // The plaque and its frame lie on whole pixels, where both renderers draw their edges alike.
    const double titleHeight = std::round(contentWidth * 8 / 195);
    const QSizeF limit(contentWidth * slot.width * (1 - 0.06 * slot.depth), wall.height() * (0.32 - 0.16 * slot.depth));
    const auto centre = wall.topLeft() + QPointF(slot.x * wall.width(), slot.y * wall.height());
    return {
        .rect = centredAt(centre, frameSize(aspectRatio, limit) + QSizeF(0, titleHeight)).toRect(),
        .titleHeight = titleHeight,
        .titleSize = contentWidth * 3 / 130,
        .depth = slot.depth,
        .turn = qRadiansToDegrees(slot.tilt + (slot.x - 0.5) * 0.06),
    };
}

QRectF GalleryWall::focusRect(QSizeF screen, double aspectRatio)
{
    return centredAt({screen.width() / 2, 0.46 * screen.height()},
                     frameSize(aspectRatio, {0.78 * screen.width(), 0.52 * screen.height()}));
}

QPointF GalleryWall::mote(int index, double phase)
{
    const double offset = 1.37 * index;
    return {0.5 + 0.5 * std::sin(offset + 2 * std::numbers::pi * phase),
            0.08 + 0.75 * std::fmod(0.17 * offset + 0.85 * phase, 1)};
}
