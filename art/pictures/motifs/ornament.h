// The ornament that everything shares: girih lattices, arabesque scrolls, medallions and jewels.
#pragma once

#include "draw/canvas.h"

enum class Lattice { Octagram, StarAndCross, Dodecagram, Paisley };

struct Girih {
    Lattice lattice = Lattice::Octagram;
    double cell;
    QColor line;
    double width = 1;
    QColor star = Qt::transparent;
};

/// Covers the area with a pattern that has a star at the area's centre.
void drawGirih(Canvas& c, const QRectF& area, const Girih& girih);

/// A flowering vine of about `width` that follows a closed course.
Shape vineAlong(const Shape& course, double width);
Shape beadsAlong(const Shape& course, double radius, double spacing);
/// A leafy scroll that grows from the origin 100 units to the right.
Shape flourish();
/// A lotus leaf that stands on the origin and is 100 units high.
Shape palmette();
/// The bent cypress of Persian cloth, 100 units high round the origin.
Shape boteh();

/// The sunburst medallion of manuscripts and carpets, as gold lines on two colours.
void drawShamsa(Canvas& c, QPointF centre, double radius, QColor ground, QColor accent);
void drawGem(Canvas& c, QPointF centre, double radius, QColor colour);
void drawPearl(Canvas& c, QPointF centre, double radius);
void drawSparkle(Canvas& c, QPointF centre, double radius);
void drawRays(Canvas& c, QPointF centre, double radius, QColor colour);
/// An enamelled field with a faint lattice in a raised rim.
void drawPlate(Canvas& c, const Shape& shape, QColor colour, double rim, const Material& metal = Metal::gold);
