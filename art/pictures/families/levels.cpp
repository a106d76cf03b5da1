// What belongs to a ranked match: the cards and emblems of the four levels, the results and the offers.

#include "draw/sources.h"
#include "families/families.h"
#include "motifs/playing_card.h"
#include "motifs/treasure.h"

using namespace Hue;

namespace {

// The sabre stands upright, with its foot near y 22 and its tip at y -52, so its callers only have
// to turn it.
Shape sabre()
{
    return svg("M-3 22C-6-6-9-32 6-52C7-28 3-4 3 22Z");
}

// One sabre leans by 38 degrees, and drawing it on both sides crosses it with its mirror image.
// The blade goes down first, so that the guard and grip cover its foot. The blade is silver in any
// case, while `hilt` lets the lost match use iron.
void drawCrossedSabres(Canvas& c, const Material& hilt = Metal::gold)
{
    c.onBothSides([&] {
        c.at({0, 2}, 1.05, 38, [&] {
            c.mount(sabre(), 1.2, Metal::silver);
            c.mount(symmetric("M0 19L3 22H11Q14 24 11 26H2.4V39C6 42 3 46 0 46"), 1.1, hilt);
        });
    });
}

void drawBeginnerEmblem(Canvas& c)
{
    drawCardFan(c, {0, -2}, 62, {Suit::Diamond, Suit::Club, Suit::Heart});
    c.at({-26, 28}, 0.26, [&] { drawCoin(c); });
    c.at({-9, 34}, 0.22, [&] { drawCoin(c); });
}

void drawProfessionalEmblem(Canvas& c)
{
    c.at({0, 2}, 1.12, [&] { drawCrossedSabres(c); });
    drawPlate(c, symmetric("M0-23C8-18 15-18 22-18C23 6 16 21 0 30"), navy, 3);
    c.mount(pip(Suit::Spade, {0, 1}, 29), 2, Metal::silver);
}

void drawUnrivaledEmblem(Canvas& c)
{
    c.mount(star(16, 47, 35), 1.6);
    drawPlate(c, circle({}, 34), wine, 3);
    c.mount(pictogram("lion", centred({}, 47, 47)), 0.9);
}

void drawRoyalEmblem(Canvas& c)
{
    drawLaurel(c);
    drawCardFan(c, {0, 7}, 46, {Suit::Diamond, Suit::Club, Suit::Heart, Suit::Spade});
    c.at({0, -26}, 0.56, [&] { drawCrown(c); });
}

// The first three members are bare file names, which `addLevels` turns into paths. `colour` serves
// the card and the versus picture, and the card and the item share the emblem.
struct Level {
    const char* card;
    const char* item;
    const char* versus;
    QColor colour;
    void (*drawEmblem)(Canvas&);
};

// The painters keep references to these rows and run later, which works because the array lives as
// long as the program. The spellings go into the file names unchanged.
constexpr std::array<Level, 4> levels{{
    {"gameplay_beginner", "green_matching_item_beginner", "vs_green", emerald, drawBeginnerEmblem},
    {"gameplay_advanced", "blue_matching_item_profesional", "vs_blue", lapis, drawProfessionalEmblem},
    {"gameplay_bi_raghib", "red_matching_item_unrivaled", "vs_red", 0x9c1626_rgb, drawUnrivaledEmblem},
    {"gameplay_veltorane_hokm", "gold_maching_item_quendals_of_hokm", "vs_gold", 0x5e4514_rgb, drawRoyalEmblem},
}};

// The title is written over the top sixth, and the statistics cover the lower two fifths.
void drawLevelCard(Canvas& c, const Level& level)
{
    const Shape card = rounded(inset(c.bounds(), 2), 11);
    // The matrix halves the heights and moves them down by 37, so the arch's box runs from y 37 to
    // 237. The card ends at 209, and its clip cuts the foot of the niche off.
    const Shape niche = QTransform(1, 0, 0, 0.5, 0, 37).map(arch({14, 0, 157, 400}));
    const QPointF centre(92.5, 85);
    c.within(card, [&] {
        c.wash(shaded(level.colour, 0.68));
        drawGirih(c, c.bounds(), {Lattice::Octagram, 23, faded(gold, 0.14), 0.5});
        c.within(niche, [&] {
            c.wash(radial(centre, 120, {lit(level.colour, 0.5), level.colour, shaded(level.colour, 0.6)}));
            drawRays(c, centre, 120, faded(paleGold, 0.3));
        });
        c.innerShadow(niche, 6, black);
        c.mount(outline(niche, 2.2), 0.8);
    });
    // An emblem painted from -50 to 50 becomes 84 units high here and reaches from y 43 to 127. On
    // a card 211 high that is the band between the title and the statistics.
    c.at(centre, 0.84, [&] { level.drawEmblem(c); });
    drawSparkle(c, {42, 88}, 5);
    drawSparkle(c, {146, 104}, 4);
    // The frame comes last, so that it covers the clipped edge of the card.
    c.emboss(outline(card, 3.4), 1.2);
}

void drawVersus(Canvas& c, QColor colour)
{
    c.glow({}, 50, lit(colour, 0.7));
    drawRays(c, {}, 50, faded(lit(colour, 0.9), 0.7));
    c.at({}, 0.62, [&] { drawCrossedSabres(c); });
    // The players' cards leave only the middle of the emblem uncovered.
    drawPlate(c, scalloped(12, 19, 15.5), colour, 1.4);
    // The shear moves a point sideways by -0.16 of its y, and y grows downwards: the top of the
    // letters, at -8, goes 1.28 to the right and the foot as far to the left.
    c.mount(QTransform().shear(-0.16, 0).map(lettering("VS", centred({}, 21, 16))), 0.6);
}

void drawWon(Canvas& c)
{
    drawRays(c, {}, 50, paleGold);
    drawLaurel(c);
    c.at({0, -5}, 0.72, [&] { drawTrophy(c); });
    drawSparkle(c, {-17, -34}, 9);
    drawSparkle(c, {16, -8}, 5);
}

// The whole shield is painted twice, each time clipped to one side of the same jagged line, so the
// two halves match along the break.
void drawLost(Canvas& c)
{
    drawCrossedSabres(c, Metal::iron);
    const Shape shield = symmetric("M0-36C10-29 21-29 30-29C32 6 22 26 0 38");
    for (const double side : {-1.0, 1.0}) {
        Shape half = svg("M3-50L-3-22L6-10L-5 4L4 16L-2 28L0 50");
        // Two outer corners, at x -50 or 50, complete the clip, which closes itself back to the
        // start of the crack.
        half.lineTo(50 * side, 50);
        half.lineTo(50 * side, -50);
        c.at({2 * side, 0}, 1, 5 * side, [&] {
            c.within(half, [&] {
                drawPlate(c, shield, 0x4a2630_rgb, 3.6, Metal::iron);
                c.mount(pip(Suit::Spade, {0, -2}, 40), 2, Metal::silver);
            });
        });
    }
}

void drawDoubleCup(Canvas& c, bool withCoins)
{
    drawRays(c, {}, 50, paleGold);
    c.onBothSides([&] { c.at({19, -9}, 0.58, 9, [&] { drawTrophy(c); }); });
    if (withCoins)
        c.onBothSides([&] {
            c.at({}, 0.7, [&] {
                drawCoinStack(c, {46, 46}, 4);
                drawCoinStack(c, {30, 56}, 2);
            });
        });
    // The badge follows the cups and the coins, because it lies on top of them.
    drawPlate(c, scalloped(14, 20, 16.5).translated(0, 24), crimson, 2);
    c.mount(lettering("×2", centred({0, 24}, 22, 16)), 0.7);
    drawSparkle(c, {-28, -34}, 8);
}

} // namespace

void addLevels(Gallery& gallery)
{
    const auto path = [](const char* name) { return QString("vectors/%1.png").arg(name); };
    for (const Level& level : levels) {
        gallery.add(path(level.card), {185, 211}, 2.4, [&level](Canvas& c) { drawLevelCard(c, level); });
        gallery.addSquare(path(level.item), 256, [&level](Canvas& c) { c.at({}, 0.92, [&] { level.drawEmblem(c); }); });
        gallery.addSquare(path(level.versus), 512, [&level](Canvas& c) { drawVersus(c, level.colour); });
    }
    gallery.addSquare(path("won"), 320, drawWon);
    gallery.addSquare(path("losse"), 320, drawLost);
    gallery.addSquare("ui/reward_offer_double_cup.png", 320, [](Canvas& c) { drawDoubleCup(c, false); });
    gallery.addSquare("ui/reward_offer_double_cup_with_coins.png", 320, [](Canvas& c) { drawDoubleCup(c, true); });
}
