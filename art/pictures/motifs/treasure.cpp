/*
 * Paints coins, a plate with an ace, a trophy, a crown and a laurel out of layered shapes. Later
 * calls paint over earlier ones, so the order of the steps decides what covers what. The pieces
 * are drawn round the origin, except for the coin stack, which takes its own foot point. The coin
 * and the crown share one crown outline.
 */
#include "motifs/treasure.h"

#include "draw/sources.h"
#include "motifs/suits.h"

namespace {

// Holds the right half only, from the middle point at (0, -32) round to (0, 22); symmetric
// completes it.
Shape crownOutline()
{
    return symmetric(
        "M0-32C3-20 8-8 14-3C19-7 22-14 23-22C26-12 29-5 33-2C38-5 42-10 44-16C44 2 38 14 35 26Q18 22 0 22");
}

} // namespace

void drawCoin(Canvas& c)
{
    // Reaches down to y = 48 while the gold disc above it ends at 45, so a dark edge shows below.
    c.fill(circle({0, 2.5}, 45.5), 0x7a4a0c_rgb);
    c.emboss(circle({0, -1}, 46), 3.5);
    const Shape field = circle({0, -1}, 36);
    c.fill(field, linear({-24, -30}, {24, 30}, {0xf2bf45_rgb, 0xd9961f_rgb, 0xe8ae35_rgb}));
    c.innerShadow(field, 3, faded(0x5a3205_rgb, 0.9));
    c.emboss(beadsAlong(circle({0, -1}, 31), 1.4, 5.4), 0.8);
    const Shape crown = joined(placed(crownOutline(), {0, -3}, 0.54), rounded({-19, 12, 38, 5}, 2));
    c.shadow(crown, 1.6, 1.6, 0x5a3205_rgb);
    c.emboss(crown, 1.5, {Metal::gold[1], Metal::gold[2], Metal::gold[3], 0xfff3c4_rgb, Hue::white});
}

void drawAs(Canvas& c)
{
    c.at({}, 1, 10, [&] {
        drawPlate(c, rounded(centred({}, 60, 80), 9), 0x6a2bb0_rgb, 5);
        c.mount(pip(Suit::Spade, {0, 1}, 48), 2.2);
        c.fill(lettering("A", centred({0, 1}, 18, 18)), 0x3d1470_rgb);
    });
}

void drawTrophy(Canvas& c, const Material& metal)
{
    c.emboss(withMirrorImage(outline(svg("M24-30C48-42 50-4 16 3"), 5.5)), 1.8, metal);
    c.emboss(symmetric("M0 4H6C3 16 5 24 17 30V33H0"), 3, metal);
    c.mount(ellipse({0, 14}, 9, 3.6), 1.6, metal);
    const Shape bowl = symmetric("M0-40H28C29-12 20 6 0 10");
    c.emboss(bowl, 8, metal);
    c.within(bowl, [&] { c.shadow(svg("M-21-34H-15C-15-18-13-8-8 0C-17-6-21-18-21-34Z"), 1.2, 0, metal[4]); });
    c.mount(rounded({-31, -45, 62, 7}, 3.5), 1.8, metal);
    c.mount(star(8, 13, 9).translated(1, -19), 1, metal);
    drawGem(c, {1, -19}, 5, Hue::crimson);
    c.emboss(rounded({-23, 32, 46, 13}, 2.5), 1.6, enamel(0x5a2a14_rgb));
    c.emboss(joined(rounded({-12, 35.5, 24, 5}, 1), rounded({-26, 43, 52, 4}, 2)), 1, metal);
}

void drawCrown(Canvas& c, const Material& metal, QColor velvet)
{
    c.emboss(symmetric("M0-20C20-20 35-12 35 10V22H0"), 7, enamel(velvet));
    c.mount(crownOutline(), 2.6, metal);
    c.mount(symmetric("M0 19Q20 19 37 23Q39 29 35 35Q18 31 0 31"), 1.8, metal);
    // The pearls sit on the outline's points at (23, -22) and (44, -16), so they must move with
    // crownOutline.
    c.onBothSides([&] {
        drawPearl(c, {23, -24}, 3.8);
        drawPearl(c, {44, -18}, 3.6);
        drawGem(c, {24, 9}, 3.4, Hue::turquoise);
        // The square term follows the sagging band: y is 25.09 at x = 6 and 26.96 at x = 28.
        for (const double x : {6.0, 17.0, 28.0})
            drawPearl(c, {x, 25 + x * x / 400}, 2.2);
    });
    drawPearl(c, {0, -33}, 4.4);
    drawGem(c, {0, 4}, 6.4, velvet);
}

void drawLaurel(Canvas& c, const Material& metal)
{
    const Shape leaf = symmetric("M0-16C5-10 5-4 0 0");
    c.onBothSides([&] {
        // Ten steps, from 48 to 174 degrees, with two leaves at each; the leaves grow from a scale
        // of 0.81 to 1.05.
        for (double angle = 48; angle < 178; angle += 14)
            for (const double lean : {-26.0, 24.0})
                c.mount(placed(leaf, polar(40, angle), 0.72 + angle / 520, angle - 90 + lean), 1.2, metal);
    });
}

void drawCoinStack(Canvas& c, QPointF foot, int count)
{
    c.shadow(ellipse(foot + QPointF(0, 3), 16, 6), 2, 1);
    // Painted from the bottom up, each coin 4.2 units higher, so it covers the one below. The sine
    // shifts a coin by at most 0.9 units, and foot.x() makes neighbouring piles differ without any
    // random state.
    for (int i = 0; i < count; ++i) {
        c.at(foot + QPointF(0.9 * std::sin(2.4 * i + foot.x()), -4.2 * i), [&] {
            const auto& gold = Metal::gold;
            const Shape edge = svg("M-15-2V2A15 5.5 0 0 0 15 2V-2Z");
            c.fill(edge, linear({-15, 0}, {15, 0}, {gold[1], gold[3], gold[2], gold[1], gold[1]}));
            c.stroke(edge, faded(gold[0], 0.7), 0.4);
            c.fill(ellipse({0, -2}, 15, 5.5), linear({-12, -6}, {12, 3}, {gold[4], gold[3], gold[2]}));
            c.fill(ellipse({0, -2}, 11.5, 3.9), linear({-4, -6}, {4, 3}, {0xc98a1e_rgb, 0xf5c856_rgb}));
            c.with(QTransform(1, 0, 0, 0.36, 0, -2), [&] { c.fill(star(8, 8, 5), gold[3]); });
        });
    }
}
