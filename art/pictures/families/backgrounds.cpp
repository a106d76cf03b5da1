// The full-window pictures: a palace terrace at night in several lights, and the wall of the hall of fame.

#include "families/families.h"
#include "features/hall_of_fame/wall/wall_layout.h"
#include "motifs/ornament.h"

#include <random>

using namespace Hue;

namespace {

// A scene is painted from the middle of its top edge, and the picture shows as much to the sides as fits.
constexpr double sceneHeight = 1080;
// The three openings of the terrace end exactly here (96 + 794 and 300 + 590), and the floor
// begins here. Change them together.
constexpr double floorLine = 890;
constexpr QRectF wallBox{-960, 0, 1920, floorLine};

// The wall, floor, parapet and domes take their colours from tiles; sky and horizon also tint the
// hills and the palaces, so one Light sets the mood of a whole scene.
struct Light {
    QColor sky;
    QColor horizon;
    QColor tiles;
};

void drawSky(Canvas& c, const Light& light)
{
    c.wash(vertical(60, floorLine, {shaded(light.sky, 0.72), shaded(light.sky, 0.4), light.sky, light.horizon}));
    // Default seeding gives the same number sequence on each call, so the stars do not move from
    // one run to the next.
    std::mt19937 random;
    const auto upTo = [&](int limit) { return double(random() % limit); };
    for (int i = 0; i < 520; ++i) {
        const QPointF place{upTo(1920) - 960, upTo(700)};
        // The radius runs from 0.6 to 1.6. Stars fade towards the horizon: at y 360 the opacity is
        // halved, and since y stays below 700 the factor stays above zero.
        c.fill(circle(place, 0.6 + upTo(10) / 9), faded(ivory, (0.25 + upTo(60) / 100) * (1 - place.y() / 720)));
        // Picks indices 0, 45 and so on up to 495, which makes twelve sparkles.
        if (i % 45 == 0)
            drawSparkle(c, place, 7);
    }
    const QPointF moon(216, 320);
    c.glow(moon, 210, faded(lit(light.horizon, 0.6), 0.3));
    // A crescent: the smaller disc, shifted to the upper left, is cut out of the larger one, which
    // leaves the lower right edge lit.
    c.fill(circle(moon, 36).subtracted(circle(moon + QPointF(-14, -9), 33)), 0xfff3cf_rgb);
}

// Shares the row out evenly; each window fills 52% of its step with 24% free on either side. A row
// 48 wide with 4 windows has steps of 12 and windows 6.24 wide, the first starting 2.88 in.
void drawWindows(Canvas& c, const QRectF& row, int count)
{
    const double step = row.width() / count;
    for (int i = 0; i < count; ++i) {
        const QRectF window(row.left() + (i + 0.24) * step, row.top(), 0.52 * step, row.height());
        c.glow(window.center(), 1.3 * row.height(), faded(lamplight, 0.12));
        c.fill(arch(window), vertical(window.top(), window.bottom(), {0x6b3a12_rgb, 0xc98a34_rgb}));
    }
}

/// A palace with two wind towers, standing on the origin.
void drawPavilion(Canvas& c, QColor stone, QColor tiles)
{
    const QBrush moonlit = linear({-150, 0}, {150, 0}, {shaded(stone, 0.3), stone, lit(stone, 0.25)});
    // Half an outline, from the axis and back to it, is enough for symmetric. The dome ends at
    // -172, and the drum painted next starts at -178, so the seam is covered.
    const Shape dome = symmetric("M0-296L3-274C24-254 88-244 88-172H0");
    c.within(dome, [&] {
        c.wash(mixed(stone, tiles, 0.55));
        drawGirih(c, dome.boundingRect(), {Lattice::Octagram, 34, faded(gold, 0.3), 1});
        c.wash(radial({50, -240}, 150, {faded(ivory, 0.16), faded(stone, 0.2), shaded(stone, 0.3)}));
    });
    c.fill(symmetric("M0-178H104V-172L94-168V-136H0"), moonlit);
    c.fill(symmetric("M0-142H140V-136L128-130V-88H270V-82L260-76V0H0"), moonlit);
    c.onBothSides([&] {
        c.fill(symmetric("M0-206H34V-199L28-195V-86H0").translated(206, 0), stone);
        drawWindows(c, {182, -186, 48, 40}, 4);
        drawWindows(c, {56, -124, 68, 26}, 3);
        drawWindows(c, {72, -62, 184, 42}, 5);
    });
    drawWindows(c, {-84, -166, 168, 18}, 9);
    // A single window, 116 high and ending at 0, makes the gateway that reaches the ground.
    drawWindows(c, {-66, -116, 132, 116}, 1);
}

// Painted from far to near: hills, side palaces, middle palace, trees, parapet. The palaces stand
// at 846 and the trees at 856, below the parapet's top at 838, so their feet are hidden as long as
// the parapet comes last.
void drawCity(Canvas& c, const Light& light)
{
    c.fill(
        svg("M-960 700L-800 640L-690 690L-520 610L-400 668L-290 590L-250 596L-120 690L120 660L300 704L440 640L600 690"
            "L780 618L960 690V900H-960Z"),
        vertical(590, 860, {mixed(light.sky, light.horizon, 0.12), light.horizon}));
    // The distant palaces take in some of the horizon's colour, while the near one is plain
    // darkened sky; that difference gives the depth.
    const QColor far = shaded(mixed(light.sky, light.horizon, 0.3), 0.35);
    const QColor near = shaded(light.sky, 0.62);
    c.onBothSides([&] { c.at({680, 846}, 0.58, [&] { drawPavilion(c, far, light.tiles); }); });
    c.at({0, 846}, 0.92, [&] { drawPavilion(c, near, lit(light.tiles, 0.4)); });
    c.onBothSides([&] {
        // The points are not positions: x is the distance from the middle and y the scale. {286,
        // 1.25} is a tree about 162 high, just outside the middle palace, whose half width is 270
        // * 0.92 = 248.
        for (const QPointF tree : {QPointF(286, 1.25), {332, 1.7}, {376, 1.3}, {570, 1.2}, {812, 1.5}})
            c.fill(placed(symmetric("M0-130C5-100 18-64 16-30C15-14 8-4 2 0H0"), {tree.x(), 856}, tree.y()),
                   shaded(near, 0.4));
    });
    const QRectF parapet(-960, 838, 1920, 52);
    c.within(rounded(parapet), [&] {
        c.wash(shaded(light.tiles, 0.72));
        drawGirih(c, parapet, {Lattice::StarAndCross, 44, faded(gold, 0.3), 1.4});
    });
    // The rail runs from 833 to 840 and so covers the parapet's upper edge.
    c.emboss(rounded({-960, 833, 1920, 7}), 2, enamel(shaded(bronze, 0.4)));
}

void drawTiledWall(Canvas& c, QColor tiles)
{
    c.wash(shaded(tiles, 0.55));
    drawGirih(c, wallBox, {Lattice::Octagram, 78, faded(gold, 0.3), 1.6, faded(tiles, 0.6)});
}

void drawArchivolt(Canvas& c, const QRectF& opening, QColor tiles)
{
    // The band runs on below the floor, which hides its lower edge.
    const QRectF box = opening.adjusted(0, 0, 0, 120);
    // A negative inset enlarges the box. The path lies 22 outside the opening, so a stroke of 44
    // reaches from the opening's edge to the outer moulding, which is set 44 out.
    const Shape band = arch(inset(box, -22).adjusted(0, -8, 0, 0));
    c.shadow(outline(band, 50), 14, 4, faded(black, 0.8));
    c.stroke(band, shaded(tiles, 0.6), 44);
    c.fill(vineAlong(band, 30), mixed(gold, tiles, 0.35));
    c.emboss(joined(outline(arch(box), 8), outline(arch(inset(box, -44).adjusted(0, -16, 0, 0)), 5)), 2.4,
             enamel(0xb08430_rgb));
}

// The chain runs 900 units up from the lantern so that it leaves the picture at the top. The wide
// glow lies behind the metal, the small one over the glass.
void drawLantern(Canvas& c, QPointF centre, double scale)
{
    c.at(centre, scale, [&] {
        c.glow({}, 330, faded(lamplight, 0.36));
        c.stroke(svg("M0-70V-900"), shaded(bronze, 0.3), 2);
        const Shape glass = symmetric("M0-36H20C38-20 38 18 18 40H0");
        c.within(glass, [&] {
            c.wash(radial({0, 4}, 48, {0xfffbe0_rgb, 0xffcb5c_rgb, 0xc2601a_rgb}));
            drawGirih(c, glass.boundingRect(), {Lattice::Octagram, 24, 0x5a3208_rgb, 1.2});
        });
        c.emboss(joined(symmetric("M0-78L4-64C8-52 22-50 25-34H0"), symmetric("M0 38H21C18 50 6 52 4 60L0 74")), 3,
                 enamel(0xb08430_rgb));
        c.glow({}, 80, faded(paleGold, 0.4));
    });
}

void drawFloor(Canvas& c, QColor tiles, std::initializer_list<double> reflections)
{
    // The box is far taller than the 190 units of visible floor; the picture's edge cuts off the
    // rest.
    c.within(rounded({-960, floorLine, 1920, sceneHeight}), [&] {
        c.wash(shaded(tiles, 0.72));
        QTransform perspective;
        // Both corner lists go round in the same order, from the far left. The far edge becomes
        // 1960 wide and the near one 4200, which makes the tiles grow towards the viewer. The far
        // edge overlaps the visible 1920 slightly, and the near one lies 10 below the scene.
        QTransform::quadToQuad(QList<QPointF>{{-1000, -400}, {1000, -400}, {1000, 400}, {-1000, 400}},
                               QList<QPointF>{{-980, floorLine}, {980, floorLine}, {2100, 1090}, {-2100, 1090}},
                               perspective);
        // The pattern is painted flat on a canvas of its own, then drawn as one image centred on
        // the origin, matching the first corner list.
        Canvas paving({2000, 800}, 1);
        drawGirih(paving, paving.bounds(), {Lattice::StarAndCross, 125, faded(gold, 0.26), 3, faded(tiles, 0.4)});
        c.with(perspective, [&] { c.draw(paving.image(), centred({}, 2000, 800)); });
        // Squashes a round glow to 42% of its height, so that it lies on the floor as an ellipse
        // round y 960.
        for (const double x : reflections)
            c.with(QTransform(1, 0, 0, 0.42, x, 960), [&] { c.glow({}, 330, faded(lamplight, 0.22)); });
        c.wash(vertical(floorLine, floorLine + 40, {faded(black, 0.6), faded(black, 0)}));
    });
}

void inScene(Canvas& c, const Canvas::Steps& steps)
{
    // Height alone sets the scale, so the shape of the picture decides how much shows at the
    // sides. A picture of 941 by 1672 shows about 304 units either way from the middle, and the
    // side openings, which begin at 540, fall outside it.
    c.at({c.bounds().center().x(), 0}, c.bounds().height() / sceneHeight, steps);
}

// The order matters: the arches frame the view and run below the floor line, so the floor must
// follow them, and the lamps must follow the dimming wash.
void drawTerrace(Canvas& c, const Light& light)
{
    const std::array openings{QRectF(-410, 96, 820, 794), QRectF(-880, 300, 340, 590), QRectF(540, 300, 340, 590)};
    inScene(c, [&] {
        drawTiledWall(c, light.tiles);
        // Joining the openings into one clip lets sky and city be painted once, so the view runs
        // on from arch to arch.
        Shape view;
        for (const QRectF& opening : openings)
            view.addPath(arch(opening));
        c.within(view, [&] {
            drawSky(c, light);
            drawCity(c, light);
        });
        for (const QRectF& opening : openings)
            drawArchivolt(c, opening, light.tiles);
        // The reflections lie under the middles of the three openings, such as 540 + 340 / 2 =
        // 710.
        drawFloor(c, light.tiles, {-710, 0, 710});
        c.onBothSides([&] { drawShamsa(c, {710, 128}, 84, shaded(light.tiles, 0.5), shaded(light.sky, 0.3)); });
        // Panels and text lie over the whole picture, so only the lamps stay bright.
        c.wash(faded(0x04030a_rgb, 0.3));
        c.onBothSides([&] { drawLantern(c, {474, 250}, 0.9); });
    });
    c.vignette(0.8);
}

// A wall of tiles with a panel of wine-red silk, on which the client hangs the cups wherever its window puts them: the
// lamps and the borders stand only where the client keeps cups from coming.
void drawHallOfFame(Canvas& c)
{
    const QRectF picture = c.bounds();
    // Turns fractions of the picture into its own units, so the silk, the skirting and the lamps
    // keep their places in wide and tall pictures alike. At a width of 1672, a left edge of 0.03
    // lies at about 50.
    const auto inPicture = [&](const QRectF& fraction) {
        return QRectF(picture.x() + fraction.x() * picture.width(), picture.y() + fraction.y() * picture.height(),
                      fraction.width() * picture.width(), fraction.height() * picture.height());
    };
    inScene(c, [&] { drawTiledWall(c, 0x3a2412_rgb); });

    const QRectF field = inPicture({0.03, 0, 0.94, 0.935});
    c.within(rounded(field), [&] {
        c.wash(shaded(wine, 0.42));
        drawGirih(c, field, {Lattice::Paisley, 0.07 * picture.height(), faded(gold, 0.1), 1.4, faded(black, 0.16)});
        c.glow({field.center().x(), 0.3 * picture.height()}, 0.75 * picture.height(), faded(lamplight, 0.22));
    });
    c.innerShadow(rounded(field), 0.04 * picture.height(), faded(black, 0.85));
    for (const double x : {field.left(), field.right()}) {
        const QRectF rod(x - 3, field.top(), 6, field.height());
        c.emboss(rounded(rod, 3), 1.6, enamel(0xb08430_rgb));
    }
    // A skirting under the silk, below the lowest cups.
    const QRectF skirting = inPicture({0, 0.955, 1, 0.045});
    c.fill(rounded(skirting), shaded(0x4a2c16_rgb, 0.4));
    // Stretching the box by two picture heights pushes its lower edge out of sight, which leaves
    // the line along the top.
    c.stroke(rounded(skirting.adjusted(0, 0, 0, 2 * picture.height())), faded(gold, 0.45), 1.5);
    c.wash(faded(black, 0.18));

    // Each lamp as large as its place allows: the lantern is about 48 wide and 170 high at scale 1.
    for (const QRectF& fraction : {WallLayout::fixtures[0], WallLayout::fixtures[1], WallLayout::fixtures[2]}) {
        const QRectF place = inPicture(fraction);
        // The tighter side wins: a place 48 wide and 340 high gives scale 1, not 2.
        const double scale = std::min(place.height() / 170, place.width() / 48);
        // The lantern's lowest point is 74 below its origin, so raising the origin by 78 leaves a
        // small gap at the bottom of the place.
        drawLantern(c, {place.center().x(), place.bottom() - 78 * scale}, scale);
    }
    c.vignette(0.8);
}

} // namespace

void addBackgrounds(Gallery& gallery)
{
    gallery.add("backgrounds/main_background.png", {1920, 1080}, 1,
                [](Canvas& c) { drawTerrace(c, {0x14306e_rgb, 0x2f7f92_rgb, 0x0f4a5c_rgb}); });

    // The first of each pair becomes the file name as it stands, so its spelling is part of the
    // picture's path.
    const std::array<std::pair<QString, Light>, 4> matching{{
        {"green_matching_beginner", {0x0d4a38_rgb, 0x4a9a5a_rgb, 0x12603a_rgb}},
        {"blue_matching_game_profesional", {0x14348a_rgb, 0x3f86d0_rgb, 0x173c8c_rgb}},
        {"red_matching_unrivaled", {0x5e1226_rgb, 0xd0562e_rgb, 0x7a1622_rgb}},
        {"gold_matching_quendals_of_hokm", {0x3a2a1c_rgb, 0xd09a34_rgb, 0x4a3a1a_rgb}},
    }};
    for (const auto& [folder, size] : {std::pair{"desktop", QSizeF(1672, 941)}, {"mobile", {941, 1672}}}) {
        const QString prefix = QString("backgrounds/%1/").arg(folder);
        // Brings the desktop picture to a width of 1920, while the tall one shrinks to three
        // quarters. The hall of fame is capped at 1, so its desktop version is not enlarged.
        const double scale = size.width() > size.height() ? 1920.0 / 1672 : 0.75;
        gallery.add(prefix + "hall_of_fame.png", size, std::min(scale, 1.0), drawHallOfFame);
        for (const auto& entry : matching)
            gallery.add(prefix + entry.first + ".jpg", size, scale,
                        [light = entry.second](Canvas& c) { drawTerrace(c, light); });
    }
}
