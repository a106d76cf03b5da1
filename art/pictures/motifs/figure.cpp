/*
 * Paints a half-length figure in layers from back to front, each covering the edges of the one
 * before. `drawFigure` sets the order: veil, robe, neck, head, headwear, then the attribute and
 * the hand that holds it. The parts share one frame centred on x 0, which the gradients of
 * `goldLeaf` and `drape` rely on.
 */
#include "motifs/figure.h"

namespace {

void drawVeil(Canvas& c, QColor colour)
{
    const Shape veil = symmetric("M0-52C30-52 44-34 48-4C52 26 66 50 84 84H0");
    c.ink(veil, drape(mixed(colour, Hue::ivory, 0.72), 80));
    c.within(veil, [&] {
        drawGirih(c, veil.boundingRect(), {Lattice::StarAndCross, 13, faded(colour, 0.35), 0.5});
        // The clip hides the outer half of the stroke, so 3.5 units of gold remain.
        c.stroke(veil, Hue::gold, 7);
    });
}

void drawRobe(Canvas& c, const Figure& figure)
{
    const Shape body = figure.face == Face::Woman ? symmetric("M0 46H14C26 58 56 58 70 72C84 88 90 120 94 170H0")
                                                  : symmetric("M0 42H18C34 54 66 52 82 68C96 84 100 120 104 170H0");
    c.ink(body, drape(figure.robe, 100), 1.2);
    c.within(body, [&] {
        drawGirih(c, body.boundingRect(), {figure.brocade, 21, faded(Hue::gold, 0.9), 0.8, faded(Hue::black, 0.16)});
        const Shape tunic = symmetric("M0 40H26C34 80 26 120 18 170H0");
        c.fill(tunic, drape(figure.accent, 36));
        // Six bands, from y 92 to 157. The middle of the curve lies 1 unit below its own origin,
        // which is why the pearl sits at y + 1.
        for (int y = 92; y < 170; y += 13) {
            c.stroke(svg("M-28-4Q0 6 28-4").translated(0, y), Hue::gold, 1.6);
            drawPearl(c, QPointF(0, y + 1), 2.6);
        }
        c.onBothSides([&] {
            c.stroke(svg("M70 84C64 104 66 130 68 170"), faded(Hue::ink, 0.75), 1.4);

            const Shape lapel = svg("M25 44C40 80 32 120 24 172");
            c.shadow(outline(lapel, 15), 3, 1);
            c.ink(outline(lapel, 14), goldLeaf(46));
            // The robe's colour, 7 wide, over gold 14 wide leaves a gold edge of 3.5 on either
            // side for the row of pearls between.
            c.stroke(lapel, shaded(figure.robe, 0.45), 7);
            drawPearls(c, lapel, 18, 2.3);
        });
    });
}

void drawNeck(Canvas& c, const Figure& figure)
{
    const Shape collar = symmetric("M0 44H20C26 50 34 52 40 54C36 72 18 82 0 86");
    c.ink(collar, goldLeaf(44));
    drawPearls(c, svg("M-33 57C-24 84 24 84 33 57"), 13, 2.5);
    // The neck covers the inner part of the collar. Its skin is darkest at the top, as a shadow
    // under the head, and reaches its own colour at y 62.
    c.ink(symmetric("M0 20H12C12 38 13 46 20 51C16 61 8 66 0 67"),
          vertical(34, 62, {mixed(figure.skin, 0x8a4526_rgb, 0.5), figure.skin}), 0.8);
    drawGem(c, {0, 82}, 5.5, figure.robe);
}

void drawHand(Canvas& c, const Figure& figure)
{
    c.ink(svg("M6-9C20-8 34 6 40 40L8 44C8 28 4 16-2 11Z"), drape(shaded(figure.robe, 0.15), 50));
    c.ink(outline(svg("M15-7Q16 8 3 16"), 6), goldLeaf(24), 0.8);
    c.ink(svg("M-5-11C4-15 13-10 13-1C13 8 6 13-4 12Z"), figure.skin, 0.7);
    // The fingers are 5.2 thick and 5.4 apart, and are drawn from the lowest up. They come last,
    // so that they close over the attribute.
    for (int finger = 3; finger >= 0; --finger)
        c.ink(rounded({-9.0 + finger / 2.0, -10 + 5.4 * finger, 14, 5.2}, 2.6), figure.skin, 0.5);
}

} // namespace

// The slight slope, a fifth of the width, lets the shine run aslant. The shape should be centred
// on x 0 and about twice `halfWidth` wide.
QBrush goldLeaf(double halfWidth)
{
    return linear({-halfWidth, -halfWidth / 5}, {halfWidth, halfWidth / 5},
                  {0xb9822a_rgb, 0xffe9a0_rgb, 0xedbf52_rgb, 0xf7d67a_rgb, 0xa87020_rgb});
}

QBrush drape(QColor colour, double halfWidth)
{
    return linear({-halfWidth, 0}, {halfWidth, 0},
                  {shaded(colour, 0.25), lit(colour, 0.18), colour, colour, shaded(colour, 0.4)});
}

// Dividing by `count - 1` puts a pearl on both ends of the string, so `count` must be at least 2.
void drawPearls(Canvas& c, const Shape& string, int count, double radius)
{
    for (int i = 0; i < count; ++i)
        drawPearl(c, string.pointAtPercent(double(i) / (count - 1)), radius);
}

void drawFigure(Canvas& c, const Figure& figure)
{
    if (figure.face == Face::Woman)
        drawVeil(c, figure.accent);
    drawRobe(c, figure);
    drawNeck(c, figure);
    drawHead(c, figure);
    drawHeadwear(c, figure.headwear, figure.accent, figure.robe);
    // Without an attribute there is no hand either.
    if (figure.attribute == Attribute::Nothing)
        return;
    c.at({66, 84}, 1, 4, [&] {
        drawAttribute(c, figure.attribute, figure.accent);
        drawHand(c, figure);
    });
}
