// Where the wall of the hall of fame hangs its cups, and where its picture may draw what stands out from the wall: the
// client hangs the cups and lays the picture behind them, and the picture keeps its lamps and borders clear of them, so
// that on no window does a cup hang over a lamp or against a border.
#pragma once

#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>

namespace WallLayout {

// The centre is in fractions of the wall, the width in fractions of its content width, the tilt in radians.
struct Slot {
    double x;
    double y;
    double width;
    double tilt;
    double depth;
};

inline constexpr int slotCount = 8;

inline constexpr std::array<Slot, slotCount> slots{{
    {0.28, 0.13, 0.24, 0, 0.88},
    {0.72, 0.13, 0.24, 0, 0.88},
    {0.14, 0.4, 0.26, 0.04, 0.58},
    {0.5, 0.38, 0.26, 0, 0.62},
    {0.86, 0.4, 0.26, -0.04, 0.58},
    {0.16, 0.72, 0.28, 0.05, 0.22},
    {0.5, 0.7, 0.29, 0, 0.16},
    {0.84, 0.72, 0.28, -0.05, 0.22},
}};

inline constexpr QSizeF landscapePicture{1672, 941};

inline bool isLandscape(double width)
{
    return width >= 600;
}

inline const Slot& slot(int index)
{
    return slots[std::clamp(index, 0, slotCount - 1)];
}

// The wall picture as large as fits, centred in the area.
inline QRectF wall(QSizeF area)
{
    const auto picture = isLandscape(area.width()) ? landscapePicture : landscapePicture.transposed();
    QRectF rect({}, picture.scaled(area, Qt::KeepAspectRatio));
    rect.moveCenter(QRectF({}, area).center());
    return rect;
}

inline double contentWidth(const QRectF& wall)
{
    return 0.88 * wall.width();
}

// The band that names a cup, above its picture.
inline double titleHeight(const QRectF& wall)
{
    // On whole pixels, where both renderers draw the plaque's edges alike.
    return std::round(contentWidth(wall) * 8 / 195);
}

inline QPointF centre(const QRectF& wall, int index)
{
    return wall.topLeft() + QPointF(slot(index).x * wall.width(), slot(index).y * wall.height());
}

// The largest picture of a cup in the slot, without its title.
inline QSizeF pictureLimit(const QRectF& wall, int index)
{
    const auto& place = slot(index);
    return {contentWidth(wall) * place.width * (1 - 0.06 * place.depth), wall.height() * (0.32 - 0.16 * place.depth)};
}

// Where the picture of the wall is drawn behind the cups: a little larger than the area and covering it, so that the
// sway of a visit bares no edge. It is cropped where the area's shape differs from its own, so it lies otherwise than
// the wall that the cups hang on, by as much as a fifth of its width.
inline QRectF background(QSizeF area)
{
    constexpr double margin = 1.03;
    const auto picture = isLandscape(area.width()) ? landscapePicture : landscapePicture.transposed();
    QRectF rect({}, picture.scaled(area * margin, Qt::KeepAspectRatioByExpanding));
    rect.moveCenter(QRectF({}, area).center());
    return rect;
}

// What the picture draws standing out from the wall, in fractions of the picture: the lamps, which hang where no cup
// reaches on any window, and the borders down its sides.
inline constexpr std::array<QRectF, 5> fixtures{{
    {0.47, 0, 0.06, 0.17}, // the middle lamp, between the two highest cups
    {0.035, 0, 0.05, 0.17}, // the lamps at the upper corners
    {0.915, 0, 0.05, 0.17},
    {0, 0, 0.03, 1}, // the borders
    {0.97, 0, 0.03, 1},
}};

// Where a fixture lies in the area, behind the cups.
inline QRectF fixtureIn(QSizeF area, const QRectF& fixture)
{
    const auto picture = background(area);
    return {picture.x() + fixture.x() * picture.width(), picture.y() + fixture.y() * picture.height(),
            fixture.width() * picture.width(), fixture.height() * picture.height()};
}

} // namespace WallLayout
