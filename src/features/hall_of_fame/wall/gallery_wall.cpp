/*
 * Turns the fractions of WallLayout into rectangles, sizes and angles for the view. No state is
 * kept, so the same page, slot and shape give the same place.
 */
#include "features/hall_of_fame/wall/gallery_wall.h"

#include <QtMath>

#include <cmath>
#include <numbers>

namespace {

QRectF centredAt(QPointF centre, QSizeF size)
{
    QRectF rect({}, size);
    rect.moveCenter(centre);
    return rect;
}

QSizeF frameSize(double aspectRatio, QSizeF limit)
{
    // A ratio of 2 within 100 by 80 gives 100 by 50.
    return QSizeF(aspectRatio, 1).scaled(limit, Qt::KeepAspectRatio);
}

} // namespace

QString GalleryWall::background(double width)
{
    return QString("assets/images/backgrounds/%1/hall_of_fame.png")
        .arg(WallLayout::isLandscape(width) ? "desktop" : "mobile");
}

QRectF GalleryWall::backgroundRect(QSizeF page)
{
    return WallLayout::background(page);
}

PlaquePlace GalleryWall::plaque(QSizeF page, int slotIndex, double aspectRatio)
{
    const auto& slot = WallLayout::slot(slotIndex);
    const auto wall = WallLayout::wall(page);
    const double titleHeight = WallLayout::titleHeight(wall);
    const auto frame = frameSize(aspectRatio, WallLayout::pictureLimit(wall, slotIndex));
    // The distance from the middle corrects the tilt: at x 0.14 with tilt 0.04, -0.0216 is added,
    // which leaves 0.0184 radians or about 1.05 degrees.
    return {
        // The plaque and its frame lie on whole pixels, where both renderers draw their edges alike.
        .rect = centredAt(WallLayout::centre(wall, slotIndex), frame + QSizeF(0, titleHeight)).toRect(),
        .titleHeight = titleHeight,
        .titleSize = WallLayout::contentWidth(wall) * 3 / 130,
        .depth = slot.depth,
        .turn = qRadiansToDegrees(slot.tilt + (slot.x - 0.5) * 0.06),
    };
}

QRectF GalleryWall::focusRect(QSizeF screen, double aspectRatio)
{
    // On a screen 1000 high the centre is at 460 and the picture reaches from 200 to 720 at most.
    return centredAt({screen.width() / 2, 0.46 * screen.height()},
                     frameSize(aspectRatio, {0.78 * screen.width(), 0.52 * screen.height()}));
}

QPointF GalleryWall::mote(int index, double phase)
{
    // The offset keeps the specks from moving in step. Across they swing like a sine; downwards
    // they run from 0.08 to 0.83 and start again at the top.
    const double offset = 1.37 * index;
    return {0.5 + 0.5 * std::sin(offset + 2 * std::numbers::pi * phase),
            0.08 + 0.75 * std::fmod(0.17 * offset + 0.85 * phase, 1)};
}
