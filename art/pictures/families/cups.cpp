// The honours of the hall of fame, each shown in a lit niche.

#include "draw/sources.h"
#include "families/families.h"
#include "motifs/figure.h"
#include "motifs/playing_card.h"
#include "motifs/treasure.h"

using namespace Hue;

namespace {

/// The game fixes the proportions; this share of its sizes is enough for the close-up.
constexpr double reduction = 0.75;
// Most scenes use this size. At 160 units to 1280, one unit is 8, and the scene is 90 units wide.
constexpr QSizeF upright{720, 1280};

// A scene is 160 units high, with the origin in the middle of what is on show.
constexpr double sceneHeight = 160;
// Shared by the niche's lower edge and the portraits' feet. The pedestal carries the matching
// numbers itself: its base ends at 62.5.
constexpr double sillLine = 62;

// drawExhibit works in scene units and is clipped to the niche; drawCup has already set the scale
// when it calls it.
struct Cup {
    const char* name;
    QSizeF size;
    QColor colour;
    Gallery::Painter drawExhibit;
};

void drawPedestal(Canvas& c)
{
    c.mount(symmetric("M0 28H9C4 34 5 40 15 45H0"), 1.6);
    drawPlate(c, rounded({-21, 46, 42, 13}, 1), 0x2a1c18_rgb, 1.4);
    c.mount(rounded({-26, 58, 52, 4.5}, 1.5), 1);
    drawGem(c, {0, 52}, 2.6, crimson);
}

// Wraps a painter in a pedestal and a laurel and returns the result as a new painter, holding its
// own copy of drawTop. What drawTop paints is shrunk to 0.72 and lies over the laurel.
Gallery::Painter trophy(Gallery::Painter drawTop)
{
    return [drawTop](Canvas& c) {
        drawPedestal(c);
        c.at({0, -2}, 0.72, [&] {
            drawLaurel(c);
            drawTop(c);
        });
    };
}

// The painter keeps just the pointer to the name, so callers must pass a string that lasts, such
// as a literal.
Gallery::Painter statue(const char* name)
{
    return trophy([name](Canvas& c) { c.mount(pictogram(name, centred({0, -7}, 62, 76)), 1.1); });
}

Gallery::Painter portrait(std::vector<Figure> sitters, double scale, double spacing = 0)
{
    return [=](Canvas& c) {
        // Centres the row on the origin: three sitters at a spacing of 62 stand at -62, 0 and 62.
        // The spacing is in scene units and does not shrink with the scale.
        double x = -spacing * double(sitters.size() - 1) / 2;
        for (const Figure& sitter : sitters) {
            // Puts the point 168 units down the figure on the sill whatever the scale; at 0.44 the
            // figure's origin lands at about -11.9.
            c.at({x, sillLine - 168 * scale}, scale, [&] {
                c.fill(scalloped(20, 84, 74).translated(0, -16), radial({0, -16}, 90, {paleGold, faded(gold, 0.2)}));
                drawFigure(c, sitter);
            });
            x += spacing;
        }
    };
}

void drawMedal(Canvas& c)
{
    c.onBothSides([&] {
        c.mount(svg("M10-70H30L8-6H-10Z"), 1, enamel(crimson));
        c.stroke(svg("M20-70L-1-6"), ivory, 3);
    });
    c.at({0, 16}, [&] {
        // Turned by half the 45 degrees between its points, the silver star shows in the gaps of
        // the gold one mounted over it.
        c.mount(star(8, 37, 22, 22.5), 2, Metal::silver);
        c.mount(star(8, 41, 22), 2);
        drawPlate(c, circle({}, 20), lapis, 2.4);
        c.mount(pictogram("lion", centred({}, 27, 27)), 0.6);
    });
}

void drawFourSuits(Canvas& c)
{
    for (const Suit suit : allSuits) {
        // Each leaf is a quarter turn from the next, which relies on the suits having four
        // consecutive numbers. The gem then covers the point they turn about.
        const Shape leaf = placed(pip(suit, {0, -19}, 33), {0, -8}, 1, 90.0 * int(suit));
        c.mount(leaf, 2.5, enamel(isRed(suit) ? crimson : charcoal));
        c.emboss(outline(leaf, 2), 0.7);
    }
    drawGem(c, {0, -8}, 4.5, turquoise);
}

void drawCup(Canvas& c, const Cup& cup)
{
    // Height sets the scale and the width follows from the shape: 1280 by 960 gives a unit of 6
    // and a scene about 213 wide. At the upright width of 90 the niche's stretch is (90 - 14) / 76
    // = 1.
    const double unit = cup.size.height() / sceneHeight;
    const double width = cup.size.width() / unit;
    const QRectF frame = centred({}, width, sceneHeight);
    // A wide niche takes a flatter arch.
    const Shape niche = QTransform::fromScale((width - 14) / 76, 1).map(arch({-38, -72, 76, 72 + sillLine}));
    c.at(c.bounds().center(), unit, [&] {
        c.wash(shaded(cup.colour, 0.6));
        drawGirih(c, frame, {Lattice::Octagram, 11, faded(gold, 0.5), 0.3, faded(cup.colour, 0.6)});
        // The exhibit comes after the inner shadow, so the shadow does not darken it, and the arch
        // trims whatever reaches too far.
        c.within(niche, [&] {
            c.wash(radial({0, -8}, 95, {lit(cup.colour, 0.45), cup.colour, shaded(cup.colour, 0.7)}));
            drawRays(c, {0, -8}, 95, faded(paleGold, 0.24));
            c.innerShadow(niche, 5, black);
            cup.drawExhibit(c);
        });
        c.mount(outline(niche, 1.8), 0.6);
        // Reaches from 63 to 83, past the frame's edge at 80, so no gap is left below.
        c.fill(rounded({frame.left(), sillLine + 1, width, 20}), shaded(cup.colour, 0.75));
        c.at({0, 72}, [&] {
            c.onBothSides([&] { c.mount(placed(flourish(), {3, 0}, 0.3), 0.5); });
            drawGem(c, {}, 2.6, cup.colour);
        });
        c.emboss(outline(rounded(inset(frame, 1)), 2.4), 0.7);
    });
}

std::vector<Cup> allCups()
{
    using enum Face;
    using enum Headwear;
    using enum Attribute;
    constexpr QColor teal = 0x12707a_rgb;
    constexpr QColor rust = 0x8c3519_rgb;
    const Figure nobleman{ShortBeard, Turban, emerald, crimson};
    const Figure lady{Woman, Circlet, crimson, turquoise};
    const Figure elder{CurledBeard, SteppedCrown, plum, lapis, Nothing, 0xdedad2_rgb};
    const auto fan = [](Canvas& c) { drawCardFan(c, {0, -10}, 54, {Suit::Club, Suit::Diamond, Suit::Spade}); };
    return {
        {"pasur_game", upright, emerald, trophy(fan)},
        {"hokm_morvaks", {1024, 1280}, lapis, [](Canvas& c) { c.at({0, 12}, 1.06, [&] { drawTrophy(c); }); }},
        {"soldier", upright, rust, portrait({{Moustache, Helmet, lapis, crimson, Spear}}, 0.44)},
        {"pasur_player", upright, teal, portrait({{ShortBeard, FeltCap, saffron, wine}}, 0.46)},
        {"last_ship", upright, navy, statue("shooner-sailboat")},
        {"gunpowder_glory", upright, wine, statue("cannon")},
        {"realm_conqueror", {960, 1280}, rust, statue("castle")},
        {"knight", {853, 1280}, lapis, statue("mounted-knight")},
        {"medal_of_honor", {1024, 1280}, emerald, drawMedal},
        {"nobles_circle", {1280, 960}, teal, portrait({nobleman, elder, lady}, 0.44, 62)},
        {"aristocratic_couple", upright, plum,
         [=](Canvas& c) {
             // The crown stands above the couple, whose painter is built and run on the spot. The
             // enclosing lambda copies both figures because it outlives this function.
             c.at({0, -36}, 0.36, [&] { drawCrown(c); });
             portrait({nobleman, lady}, 0.32, 34)(c);
         }},
        {"hunting_ground", upright, 0x4a5a1c_rgb, statue("stag-head")},
        {"royal_garden", upright, emerald, statue("fruit-tree")},
        {"royal_heritage", upright, plum, trophy([](Canvas& c) { c.at({0, -6}, 0.8, [&] { drawCrown(c); }); })},
        {"queen", {1280, 960}, 0x8a2450_rgb, portrait({{Woman, Diadem, lapis, turquoise, Rose}}, 0.49)},
        {"ruler", upright, navy, portrait({{CurledBeard, KianiCrown, crimson, emerald, Sceptre}}, 0.44)},
        {"four_leaf_statue", upright, 0x6b4a14_rgb, trophy(drawFourSuits)},
    };
}

} // namespace

void addCups(Gallery& gallery)
{
    // Each painter copies its cup, since the list is a temporary that ends with the loop.
    for (const Cup& cup : allCups())
        gallery.add(QString("cups/%1.jpg").arg(cup.name), cup.size, reduction, [cup](Canvas& c) { drawCup(c, cup); });
}
