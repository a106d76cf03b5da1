// The two illustrations of the story of the game's origin.

#include "draw/sources.h"
#include "families/families.h"
#include "motifs/ornament.h"
#include "motifs/suits.h"

using namespace Hue;

namespace {

struct Meaning {
    QColor colour;
    const char* sign;
};

// What the suits stand for, in their order.
constexpr std::array<Meaning, 4> elements{
    {{0xa8401a_rgb, "flame"}, {lapis, "big-wave"}, {0x1a8088_rgb, "whirlwind"}, {0x5a6420_rgb, "peaks"}}};
constexpr std::array<Meaning, 4> seasons{
    {{emerald, "lotus"}, {0xb0761a_rgb, "sun"}, {0x9c3018_rgb, "oak-leaf"}, {lapis, "snowflake-2"}}};

// All measures follow from `radius`, so the medal keeps its proportions at either size: at 7.5 the
// scallops dip to 6.3 and the pip gets 8.25.
void drawSuitMedal(Canvas& c, Suit suit, QPointF centre, double radius)
{
    const Shape medal = scalloped(12, radius, 0.84 * radius).translated(centre);
    c.shadow(medal, radius / 8, radius / 12);
    c.fill(medal, ivory);
    c.emboss(outline(medal, radius / 9), radius / 24);
    c.emboss(pip(suit, centre, 1.1 * radius), radius / 14, enamel(isRed(suit) ? crimson : charcoal));
}

void drawElements(Canvas& c)
{
    c.wash(shaded(navy, 0.5));
    for (const Suit suit : allSuits) {
        const Meaning& meaning = elements[int(suit)];
        // The remainder picks the column and the quotient the row: suit 1 goes to the upper right,
        // suit 2 to the lower left. A panel 45 wide then covers 1.7 to 46.7, which leaves 3.4
        // between neighbours and 3.3 at the picture's edge.
        c.at({int(suit) % 2 ? 24.2 : -24.2, int(suit) / 2 ? 24.2 : -24.2}, [&] {
            drawPlate(c, rounded(centred({}, 45, 45), 3), meaning.colour, 0.9);
            c.glow({0, -7}, 20, faded(paleGold, 0.35));
            c.mount(pictogram(meaning.sign, centred({0, -7.5}, 26, 23)), 0.5);
            c.onBothSides([&] { c.mount(placed(flourish(), {7, 15}, 0.13), 0.25); });
            drawSuitMedal(c, suit, {0, 13}, 7.5);
        });
    }
    drawShamsa(c, {}, 9, navy, crimson);
}

// A wheel of 52 cards for the weeks, in four seasons, round the days of the year.
void drawYear(Canvas& c)
{
    constexpr int weeksInSeason = 13;
    c.wash(radial({}, 100, {lapis, navy, shaded(navy, 0.6)}));
    drawGirih(c, centred({}, 160, 90), {Lattice::Dodecagram, 18, faded(gold, 0.2), 0.2});
    drawPlate(c, circle({}, 41), navy, 1.2);
    for (const Suit suit : allSuits) {
        const Meaning& meaning = seasons[int(suit)];
        for (int week = 0; week < weeksInSeason; ++week) {
            // The cards are 90/13, about 6.9 degrees, apart. The half step puts the first at about
            // 3.5 degrees, so the border between two seasons falls between two cards.
            c.at({}, 1, 90 * (int(suit) + (week + 0.5) / weeksInSeason), [&] {
                c.fill(rounded(centred({0, -35.5}, 3.7, 6), 0.5), ivory);
                c.fill(pip(suit, {0, -35.5}, 2.9), isRed(suit) ? crimson : ink);
            });
        }
        // The length of √2 makes both coordinates 1 or -1, so they can be scaled separately: (1,
        // -1) gives a medal at (17, -17) and a corner at (60, -22).
        const QPointF towards = polar(M_SQRT2, 45 + 90 * int(suit));
        c.fill(placed(svg("M0 0V-31A31 31 0 0 1 31 0Z"), {}, 1, 90 * int(suit)), meaning.colour);
        drawSuitMedal(c, suit, 17 * towards, 5.6);
        const QPointF corner(60 * towards.x(), 22 * towards.y());
        drawPlate(c, scalloped(12, 15, 12.6).translated(corner), meaning.colour, 0.9);
        c.mount(pictogram(meaning.sign, centred(corner, 17, 17)), 0.35);
    }
    // The lines wait for the loop to end, since they cover the seams between the four quarters.
    // The hub then covers their crossing.
    c.mount(outline(joined(circle({}, 31), svg("M0-31V31M-31 0H31")), 0.8), 0.3);
    drawPlate(c, scalloped(16, 17, 14.5), wine, 1);
    c.mount(lettering("365", centred({}, 22, 12)), 0.4);
}

} // namespace

void addOriginStory(Gallery& gallery)
{
    gallery.addSquare("onboarding/origin_suit_elements.png", 800, drawElements);
    // Unlike `addSquare`, `add` leaves the origin where the canvas has it, so the painter moves to
    // the centre itself.
    gallery.add("onboarding/origin_365_days.png", {160, 90}, 6,
                [](Canvas& c) { c.at(c.bounds().center(), [&] { drawYear(c); }); });
}
