// The tables, each with the carpeted room that it stands in and its card back.

#include "families/families.h"
#include "motifs/playing_card.h"

using namespace Hue;

namespace {

enum class Plan { Stadium, Octagon };

// `name` goes into the names of three files. `metal` comes last because it has a default: a row
// that leaves it out gets gold.
struct TableStyle {
    QString name;
    Plan plan;
    QColor felt;
    QColor rim;
    /// The carpet, and the second colour of the card back.
    QColor accent;
    Lattice lattice;
    Material metal = Metal::gold;
};

constexpr QColor walnut = 0x55301a_rgb;
constexpr QColor ebony = 0x241c1c_rgb;
constexpr QColor rosewood = 0x5a1c16_rgb;

const std::array<TableStyle, 15> styles{{
    {"green", Plan::Stadium, 0x13653b_rgb, walnut, wine, Lattice::Octagram},
    {"blue", Plan::Stadium, 0x164584_rgb, 0x3a2418_rgb, 0x125a68_rgb, Lattice::Dodecagram},
    {"red", Plan::Stadium, 0x7e1622_rgb, ebony, navy, Lattice::StarAndCross},
    {"golden_charcoal", Plan::Stadium, 0x33333a_rgb, ebony, 0x6b4a14_rgb, Lattice::Octagram},
    {"free", Plan::Octagon, 0x1a6a48_rgb, walnut, navy, Lattice::StarAndCross},
    {"1", Plan::Octagon, 0x0c6a72_rgb, navy, lapis, Lattice::Dodecagram},
    {"2", Plan::Octagon, 0x4a236c_rgb, ebony, 0x7a1d52_rgb, Lattice::Octagram},
    {"3", Plan::Octagon, 0x701530_rgb, rosewood, 0x14503a_rgb, Lattice::Paisley},
    {"4", Plan::Octagon, 0x172a66_rgb, 0x1c2233_rgb, 0x35507a_rgb, Lattice::StarAndCross, Metal::silver},
    {"5", Plan::Octagon, 0x865016_rgb, walnut, 0x125a68_rgb, Lattice::Octagram},
    {"6", Plan::Octagon, 0x56651f_rgb, rosewood, 0x7a3416_rgb, Lattice::Paisley, Metal::copper},
    {"7", Plan::Octagon, 0x862c52_rgb, 0x40182e_rgb, plum, Lattice::Dodecagram, Metal::silver},
    {"8", Plan::Octagon, 0x335670_rgb, 0x22303c_rgb, navy, Lattice::Paisley, Metal::silver},
    {"9", Plan::Octagon, 0x782e18_rgb, ebony, 0x3a2a20_rgb, Lattice::StarAndCross, Metal::copper},
    {"10", Plan::Octagon, 0x171a22_rgb, 0x7c1420_rgb, crimson, Lattice::Dodecagram},
}};

constexpr QSizeF tableSize{1672, 941};
/// Where the game expects the table inside the picture.
constexpr QRectF tableBox{47, 19, 1567, 901};

// The table's outline round the origin, moved inwards by `depth`. Felt, rim and trims take their
// lines from here, which keeps them parallel. The radii shrink with the depth; at 144, the deepest
// in use, the octagon's corners still have 22.
Shape contour(Plan plan, double depth)
{
    const QRectF box = inset(centred({}, tableBox.width(), tableBox.height()), depth);
    if (plan == Plan::Stadium)
        return rounded(box, 400 - depth);
    // The slanted sides must move inwards as far as the straight ones.
    const double x = 0.29 * tableBox.width() - 0.25 * depth;
    // At a depth of 100, x goes from 454 to 429 and y from 270 to 213. The factors are close to
    // the tangents of half the turn at these corners, about 0.26 and 0.59, so other proportions of
    // the octagon need other factors.
    const double y = 0.3 * tableBox.height() - 0.57 * depth;
    const QList<QPointF> corners{{-x, box.top()},   {x, box.top()},     {box.right(), -y}, {box.right(), y},
                                 {x, box.bottom()}, {-x, box.bottom()}, {box.left(), y},   {box.left(), -y}};
    return roundedPolygon(corners, 70 - depth / 3);
}

void drawFelt(Canvas& c, const TableStyle& style)
{
    // The rim reaches to a depth of 70, so felt that starts at 66 lies 4 units under it and leaves
    // no gap.
    const Shape felt = contour(style.plan, 66);
    const QColor thread = style.metal[3];
    c.within(felt, [&] {
        c.wash(style.felt);
        drawGirih(c, felt.boundingRect(), {style.lattice, 118, faded(black, 0.16), 2, faded(black, 0.07)});
        // The stretched frame makes the round light oval: its radius of 500 becomes 850 across and
        // stays 500 down.
        c.with(QTransform::fromScale(1.7, 1), [&] {
            const QColor light = lit(style.felt, 0.1);
            c.wash(radial({0, -10}, 500,
                          {light, faded(light, 0.85), faded(style.felt, 0.3), faded(shaded(style.felt, 0.7), 0.6)}));
        });
        // This line and the one at 144 enclose the vine, which runs midway at 124.
        c.stroke(contour(style.plan, 104), faded(thread, 0.4), 2);
        c.fill(vineAlong(contour(style.plan, 124), 26), faded(thread, 0.2));
        c.stroke(contour(style.plan, 144), faded(thread, 0.25), 1.2);
        c.stroke(scalloped(16, 168, 140), faded(thread, 0.14), 2);
        c.fill(vineAlong(circle({}, 120), 24), faded(thread, 0.1));
        c.grain(5);
    });
    c.innerShadow(felt, 20, faded(black, 0.85));
}

void drawRim(Canvas& c, const TableStyle& style)
{
    const Shape middle = contour(style.plan, 36);
    // The band is centred on its line: 34 to either side of 36 gives a rim from 2 to 70.
    const Shape rim = outline(middle, 68);
    c.emboss(rim, 13, enamel(style.rim));
    c.stroke(middle, faded(black, 0.35), 36);
    c.mount(vineAlong(middle, 29), 1.3, style.metal);
    // These trims cover the depths 0 to 6 and 64 to 72, and so hide both edges of the rim and its
    // seam with the felt.
    c.mount(joined(outline(contour(style.plan, 3), 6), outline(contour(style.plan, 68), 8)), 2.4, style.metal);
    // The bosses have to sit on the rim's middle line. For the stadium, (641, 308) is 364 from the
    // corner's centre at (383.5, 50.5); with a radius of 400 that is a depth of 36. A change to
    // `contour` or `tableBox` needs new numbers here.
    const QRectF bosses = style.plan == Plan::Stadium ? centred({}, 1282, 616) : centred({}, 1194, 662);
    for (const QPointF boss : cornersOf(bosses)) {
        c.mount(scalloped(8, 33, 23).translated(boss), 3.5, style.metal);
        drawGem(c, boss, 12, lit(style.felt, 0.2));
    }
}

/// The file is stored upright and shown turned a quarter clockwise, so the table is lit as it is shown.
void drawUprightTable(Canvas& c, const TableStyle& style)
{
    Canvas lying(tableSize, 1);
    // The expected box is not in the middle of the picture: its centre is (830.5, 469.5), not
    // (836, 470.5).
    lying.at(tableBox.center(), [&] {
        lying.shadow(contour(style.plan, 2), 9, 7, faded(black, 0.85));
        drawFelt(lying, style);
        drawRim(lying, style);
    });
    // The quarter turn makes 1672 by 941 into 941 by 1672, the size that `addTables` asks for.
    c.draw(lying.image().transformed(QTransform().rotate(-90)), c.bounds());
}

void drawRoom(Canvas& c, const TableStyle& style)
{
    const QRectF room = c.bounds();
    const QColor wool = mixed(style.metal[2], style.accent, 0.3);
    const QColor border = shaded(style.felt, 0.5);
    c.wash(border);
    // The vine runs midway between the two guards below, at 14 and 118.
    c.fill(vineAlong(rounded(inset(room, 66), 40), 66), wool);
    const QRectF field = inset(room, 128);
    // The clip leaves a quarter of each corner medallion, the part inside the field.
    c.within(rounded(field), [&] {
        c.wash(style.accent);
        drawGirih(c, field, {style.lattice, 92, faded(wool, 0.7), 2.4, faded(border, 0.55)});
        for (const QPointF corner : cornersOf(field))
            drawShamsa(c, corner, 250, style.accent, border);
    });
    // The stroke of 17 over the one of 22 leaves 2.5 of wool on either side. The inner guard spans
    // 107 to 129 and so covers the edge of the field at 128.
    for (const double depth : {14.0, 118.0}) {
        const Shape guard = rounded(inset(room, depth));
        c.stroke(guard, wool, 22);
        c.stroke(guard, shaded(style.accent, 0.3), 17);
        c.fill(beadsAlong(guard, 3.6, 18), wool);
    }
    c.grain(12);
    // The carpet stays in the dusk, so that names and cards stand out against it.
    c.wash(faded(0x07040a_rgb, 0.56));
    // The lamp comes after the dusk, which would otherwise dim it too.
    c.glow(room.center(), 1000, faded(lamplight, 0.16));
    c.vignette(0.85);
}

} // namespace

void addTables(Gallery& gallery)
{
    for (const TableStyle& style : styles) {
        // One table file is plain `free`, while the others become `table_green` and so on. Rooms
        // and backs use the bare name for all styles.
        const QString file = style.name == "free" ? style.name : "table_" + style.name;
        gallery.add("tables/" + file + ".png", tableSize.transposed(), 1,
                    [&style](Canvas& c) { drawUprightTable(c, style); });
        gallery.add("tables/table_bg/table_desktop_bg_" + style.name + ".jpg", {1920, 1080}, 1,
                    [&style](Canvas& c) { drawRoom(c, style); });
        // The back takes the carpet's colour, so that it stands out on the felt.
        gallery.add("tables/back_cards/back_card_" + style.name + ".png", cardSize, 1, [&style](Canvas& c) {
            c.at(c.bounds().center(), [&] { drawCardBack(c, {style.accent, style.felt, style.lattice}); });
        });
    }
}
