// The small pictures: currencies, suits, crowns, the back arrow, neutral marks and the application icon.

#include "draw/sources.h"
#include "families/families.h"
#include "motifs/playing_card.h"
#include "motifs/treasure.h"

using namespace Hue;

namespace {

QColor colourOf(Suit suit)
{
    return isRed(suit) ? 0xd81e34_rgb : 0x2c2c38_rgb;
}

// The gold edge keeps the black suits visible on dark panels.
void drawSuitIcon(Canvas& c, Suit suit)
{
    const Shape shape = pip(suit, {}, 88);
    c.emboss(shape, 8, enamel(colourOf(suit)));
    c.emboss(outline(shape, 4.6), 1.5);
}

void drawShowcaseCard(Canvas& c, Suit suit)
{
    const QRectF card = c.bounds();
    c.fill(rounded(card, 12), linear(card.topLeft(), card.bottomRight(), {white, ivory, 0xeadbb8_rgb}));
    c.emboss(outline(rounded(inset(card, 4.5), 8.5), 1.6), 0.6);
    c.at(card.center(), [&] {
        c.around(2, [&] {
            c.fill(placed(palmette(), {0, -39}, 0.19), gold);
            c.onBothSides([&] { c.fill(placed(flourish(), {8, -55}, 0.28), gold); });
        });
        c.emboss(pip(suit, {}, 64), 3, enamel(colourOf(suit)));
    });
}

// A result tilts the first place's crown either way, and a plain 1 turned to the right reads as a 7: its foot keeps it
// a 1 at any tilt.
Shape footedOne()
{
    return svg("M-3 5H3V27H8V31H-8V27H-3V12L-8 15V10Z");
}

void drawPlaceCrown(Canvas& c, int place)
{
    const Material metal = std::array{Metal::gold, Metal::silver, Metal::copper}[place - 1];
    const QColor velvet = std::array{crimson, lapis, emerald}[place - 1];
    c.at({0, -6}, [&] { drawCrown(c, metal, velvet); });
    drawPlate(c, circle({0, 18}, 25), velvet, 4, metal);
    const QRectF box = centred({0, 18}, 30, 30);
    c.fill(place == 1 ? fitted(footedOne(), box) : lettering(QString::number(place), box), white);
}

void drawMark(Canvas& c, QColor colour, const Shape& sign)
{
    c.emboss(rounded(centred({}, 98, 98), 22), 3, enamel(colour));
    c.mount(sign, 1.6, enamel(ivory));
}

void drawApplicationIcon(Canvas& c)
{
    drawPlate(c, rounded(centred({}, 90, 90), 20), emerald, 3.6);
    c.glow({}, 44, faded(paleGold, 0.5));
    drawCardFan(c, {0, 9}, 50, {Suit::Heart, Suit::Spade});
    c.at({0, -23}, 0.5, [&] { drawCrown(c); });
}

} // namespace

void addIcons(Gallery& gallery)
{
    gallery.addSquare("icons/coin.png", 128, drawCoin);
    gallery.addSquare("icons/as.png", 128, drawAs);
    gallery.addSquare("icons/hall_of_fame_vector.png", 128, [](Canvas& c) { drawTrophy(c); });
    gallery.addSquare("icons/app_icon.png", 256, drawApplicationIcon);
    gallery.add("icons/crown_hakem.png", {98, 80.5}, 2, [](Canvas& c) { c.at({49, 41}, [&] { drawCrown(c); }); });
    for (int place = 1; place <= 3; ++place)
        gallery.addSquare(QString("icons/crown_number_%1.png").arg(place), 96,
                          [place](Canvas& c) { drawPlaceCrown(c, place); });
    for (const Suit suit : allSuits) {
        gallery.addSquare("icons/" + nameOf(suit) + ".png", 192, [suit](Canvas& c) { drawSuitIcon(c, suit); });
        gallery.add("cards/" + nameOf(suit) + ".png", {90, 139.5}, 2, [suit](Canvas& c) { drawShowcaseCard(c, suit); });
    }
    // A turning arrow reads as "back" on either side of a heading and in both reading directions.
    gallery.addSquare("icons/back.png", 96, [](Canvas& c) {
        drawPlate(c, circle({0, -1}, 41), wine, 7);
        c.mount(svg("M-27-9L-6-27V-15H4C32-15 32 23 4 23H-12V12H4C17 12 17-3 4-3H-6V9Z"), 2);
    });

    // Other companies' logos are not ours to ship: plain signs stand in for them.
    gallery.addSquare("icons/rubika.png", 96, [](Canvas& c) {
        drawMark(c, plum, svg("M-18-26H18Q30-26 30-14V6Q30 18 18 18H-2L-18 31V18Q-30 18-30 6V-14Q-30-26-18-26Z"));
    });
    gallery.addSquare("icons/apple-logo.png", 96, [](Canvas& c) {
        drawMark(c, 0x4a5060_rgb, outline(joined(rounded(centred({}, 36, 62), 7), svg("M-5 22H5")), 6));
    });
    gallery.addSquare("icons/windows_7.png", 96, [](Canvas& c) {
        drawMark(c, lapis, outline(joined(rounded({-29, -25, 58, 38}, 4), svg("M0 14V26M-14 27H14")), 6));
    });
}
