/*
 * Supplies ornament in two forms: functions that return a Shape in fixed units, for callers to
 * scale and place, and functions that paint on a Canvas at once. For a lattice, tileOf describes
 * one cell of 100 units, which drawGirih scales, outlines once and repeats about the centre of an
 * area. Vines join copies of one curl along a closed course, and the medallion stacks its layers
 * from the rim inwards. No state is kept between calls.
 */
#include "motifs/ornament.h"

#include <QtMath>

namespace {

/// The star that straps make in a regular polygon when they leave the middles of its sides at an angle.
Shape strapStar(int sides, double apothem, double contact, double turn = 0)
{
    // Straps from neighbouring side middles cross on the line to the corner between them, and the
    // law of sines gives the distance of that crossing, the star's inner radius. For 8 sides,
    // apothem 50 and contact 45 it is 50 * 0.707 / 0.924 = 38.3.
    const double angle = qDegreesToRadians(contact);
    return star(sides, apothem, apothem * std::cos(angle) / std::cos(M_PI / sides - angle), turn);
}

struct Tile {
    Shape star;
    Shape straps;
    double rowHeight = 1;
    double rowShift = 0;
};

Tile tileOf(Lattice lattice)
{
    constexpr double cell = 100;
    switch (lattice) {
    case Lattice::Octagram:
        // Octagons of apothem 50 touch at their sides and leave a square at each corner of the
        // cell. The square's side is 41.42, hence the apothem of 0.2071 * cell for the small star.
        return {strapStar(8, cell / 2, 67.5),
                joined(strapStar(4, 0.2071 * cell, 67.5, 45).translated(50, 50), star(8, 13, 10))};
    case Lattice::StarAndCross:
        return {strapStar(8, cell / 2, 45), joined(scalloped(8, 24, 14), star(4, 12, 5).translated(50, 50))};
    case Lattice::Dodecagram: {
        // Twelve-sided cells in staggered rows leave triangles with an apothem of 7.74, centred
        // 100 / sqrt(3) = 57.74 from the middle of the cell. Each cell draws the one above and the
        // one below it, and together these fill all the gaps.
        const Shape gap = strapStar(3, 0.0774 * cell, 70, 180).translated(0, -0.5774 * cell);
        return {strapStar(12, cell / 2, 70), joined(ringOf(gap, 2), scalloped(12, 19, 14)), 0.866, 0.5};
    }
    case Lattice::Paisley:
        return {placed(boteh(), {}, 0.78),
                joined(placed(boteh(), {-1, 12}, 0.36), scalloped(6, 8, 4).translated(50, 0)), 0.8, 0.5};
    }
    Q_UNREACHABLE();
}

Shape leaf(QPointF stalk, double length, double angle)
{
    return placed(svg("M0 0C-30-25-26-65 10-100C6-70 36-35 0 0Z"), stalk, length / 100, angle);
}

/// One curl of the vine: 100 long, 80 wide, leaving at the height where its upside-down twin begins.
Shape vineCurl()
{
    Shape curl = outline(svg("M-50 0C-36-44 30-46 50 0M42-13C50 20 14 40-10 26C-24 17-24 0-15-8"), 4.5);
    curl = joined(curl, placed(ringOf(leaf({0, -3}, 17, 0), 6), {8, 2}));
    for (const Shape& part : {leaf({-38, -18}, 24, -25), leaf({34, -22}, 22, 55), leaf({-18, 20}, 22, -115)})
        curl.addPath(part);
    return curl;
}

} // namespace

void drawGirih(Canvas& c, const QRectF& area, const Girih& girih)
{
    const Tile tile = tileOf(girih.lattice);
    const double scale = girih.cell / 100;
    const Shape lines = outline(placed(joined(tile.star, tile.straps), {}, scale), girih.width);
    const Shape filling = placed(tile.star, {}, scale);
    // Counts go to both sides of the centre: a width of 60 with cells of 12 gives 2.5, rounded up
    // to 3, plus 1 for shifted rows, so -4 to 4. The pattern overshoots the area, and callers clip
    // it with c.within.
    const int columns = qCeil(area.width() / girih.cell / 2) + 1;
    const int rows = qCeil(area.height() / girih.cell / tile.rowHeight / 2);
    for (int row = -rows; row <= rows; ++row) {
        for (int column = -columns; column <= columns; ++column) {
            // In C++ row % 2 is -1 for odd rows above the centre, so these shift left and those
            // below shift right. As the shift is half a cell or none, both land on the same
            // lattice.
            const QPointF offset(column + (row % 2) * tile.rowShift, row * tile.rowHeight);
            c.at(area.center() + offset * girih.cell, [&] {
                if (girih.star.alpha() > 0)
                    c.fill(filling, girih.star);
                c.fill(lines, girih.line);
            });
        }
    }
}

Shape vineAlong(const Shape& course, double width)
{
    const Shape curl = vineCurl();
    const double length = course.length();
    // The count is even so that curls still alternate where the course closes. A curl is about
    // 1.25 times as long as the vine is wide: a circle of radius 56 and a width of 18 give a
    // length of 352 and 16 curls of 22. A very short course gives no curls.
    const int count = 2 * qRound(length / width / 2.5);
    const auto point = [&](int i) { return course.pointAtPercent(double(i % count) / count); };
    Shape vine;
    for (int i = 0; i < count; ++i) {
        const QLineF step(point(i), point(i + 1));
        QTransform place = QTransform::fromTranslate(step.center().x(), step.center().y());
        // The curl is scaled first, then turned, then moved. QLineF counts angles anticlockwise
        // while rotate turns clockwise with y pointing down, hence the minus. The sign of the
        // height flips every other curl.
        place.rotate(-step.angle()).scale(step.length() / 100, (i % 2 ? width : -width) / 80);
        vine = joined(std::move(vine), place.map(curl));
    }
    return vine;
}

Shape beadsAlong(const Shape& course, double radius, double spacing)
{
    const int count = qRound(course.length() / spacing);
    Shape beads;
    for (int i = 0; i < count; ++i)
        beads.addEllipse(course.pointAtPercent((i + 0.5) / count), radius, radius);
    return beads;
}

Shape flourish()
{
    Shape scroll = svg("M0 2C14 2 22-4 30-14C38-25 54-24 56-12C57-3 46 1 42-6C47-4 51-8 50-13C47-20 39-18 34-10"
                       "C31-5 28-2 24 1C44 10 62 8 76 0C84-5 92-4 100 0C90-1 85 1 78 6C60 16 36 13 16 6C10 7 5 7 0 7Z");
    for (const Shape& part : {leaf({62, 6}, 24, 35), leaf({10, 2}, 24, 5), leaf({36, 10}, 20, 115)})
        scroll = scroll.united(part);
    return scroll;
}

Shape palmette()
{
    const Shape side = svg("M5-2C8-28 20-50 40-50C58-50 62-26 46-22C50-32 40-36 33-30C24-22 22-8 18-2Z");
    return joined(withMirrorImage(side), symmetric("M0-100C5-86 24-80 22-62C20-48 6-40 3-2H0"));
}

Shape boteh()
{
    return svg("M0 50C-22 50-32 32-30 14C-27-14-2-20 2-34C4-42-4-46-12-41C-8-54 12-54 21-36C28-22 32 0 31 16"
               "C30 36 18 50 0 50Z");
}

void drawShamsa(Canvas& c, QPointF centre, double radius, QColor ground, QColor accent)
{
    c.at(centre, radius / 100, [&] {
        const auto layer = [&](const Shape& shape, QColor colour) {
            c.fill(shape, radial({}, 110, {lit(colour, 0.15), colour, shaded(colour, 0.25)}));
            c.stroke(shape, Hue::gold, 2.2);
        };
        // 11.25 is half the step of 22.5 degrees between 16 palmettes. They reach from 82 to 100,
        // and the scalloped layer painted next covers their feet.
        c.fill(ringOf(placed(palmette(), {0, -82}, 0.18), 16, 11.25), Hue::gold);
        layer(scalloped(16, 98, 78), accent);
        c.fill(ringOf(placed(palmette(), {0, -71}, 0.18), 16), Hue::paleGold);
        layer(circle({}, 68), ground);
        // Radius 56 and width 18 keep the vine between 47 and 65, clear of the star at 45 and the
        // disc's edge at 68.
        c.fill(vineAlong(circle({}, 56), 18), Hue::gold);
        layer(star(8, 45, 34.5), accent);
        layer(scalloped(8, 31, 19), ground);
        c.fill(ringOf(placed(palmette(), {0, -5}, 0.19), 8), Hue::paleGold);
    });
}

void drawGem(Canvas& c, QPointF centre, double radius, QColor colour)
{
    c.at(centre, radius / 10, [&] {
        // The setting reaches 1.25 times the given radius: a gem of radius 4 takes up 5, with a
        // stone of 3.7.
        c.ink(circle({}, 12.5), linear({-8, -10}, {8, 10}, {Hue::paleGold, Hue::gold, Hue::bronze}), 0.8);
        c.ink(circle({}, 9.2), radial({3, 4}, 13, {lit(colour, 0.5), colour, shaded(colour, 0.6)}), 0.5);
        c.fill(placed(ellipse({}, 3.6, 2), {-3.2, -4.4}, 1, -35), faded(Hue::white, 0.85));
    });
}

void drawPearl(Canvas& c, QPointF centre, double radius)
{
    c.ink(circle(centre, radius),
          radial(centre - QPointF(radius, radius) / 3, 1.5 * radius, {Hue::white, Hue::ivory, 0xb9a88e_rgb}),
          radius / 6);
}

void drawSparkle(Canvas& c, QPointF centre, double radius)
{
    c.glow(centre, radius, faded(Hue::paleGold, 0.8));
    c.fill(star(4, radius, radius / 7).translated(centre), Hue::white);
}

void drawRays(Canvas& c, QPointF centre, double radius, QColor colour)
{
    c.fill(placed(ringOf(svg("M0 0L-8-100H8Z"), 20), centre, radius / 100),
           radial(centre, radius, {colour, faded(colour, 0.45), faded(colour, 0)}));
}

void drawPlate(Canvas& c, const Shape& shape, QColor colour, double rim, const Material& metal)
{
    const QRectF box = shape.boundingRect();
    // The cast shadow goes beneath the field and the inner shadow above it; the rim comes last and
    // covers the clipped edge. Lattice and shadows are all sized from the rim.
    c.shadow(shape, rim, rim);
    c.within(shape, [&] {
        c.wash(vertical(box.top(), box.bottom(), {lit(colour, 0.22), colour, shaded(colour, 0.5)}));
        drawGirih(c, box, {.cell = 9 * rim, .line = faded(metal[3], 0.13), .width = rim / 6});
    });
    c.innerShadow(shape, 2.4 * rim, faded(Hue::black, 0.75));
    c.mount(outline(shape, rim), rim / 2.6, metal);
}
