// What the people of the court wear on their heads and hold in their hands.

#include "motifs/figure.h"

namespace {

// drawHeadwear paints this over the finished headwear, so it also covers the lower edges of the
// caps.
void drawBand(Canvas& c, QColor jewel)
{
    c.ink(symmetric("M0-37Q20-37 34-32L33-19Q18-25 0-25"), goldLeaf(36));
    // x * x / 210 bends the row of gems with the band: at 13.5 they drop by 0.9 to y -30.1, at 26
    // by 3.2 to y -27.8. The larger middle gem is drawn separately.
    for (const double x : {-26.0, -13.5, 13.5, 26.0})
        drawGem(c, {x, -31 + x * x / 210}, 2.7, jewel);
    drawGem(c, {0, -31}, 4.4, jewel);
}

void drawPlume(Canvas& c, QPointF root, double scale, double angle, QColor colour)
{
    // The quill starts at the origin, so scale and angle both work from the root. Callers paint
    // something over that point afterwards: the turban its brooch, the helmet its bowl, the felt
    // cap the band.
    c.at(root, scale, angle, [&] {
        c.ink(svg("M0 0C-10-14-10-34 4-44C12-49 22-46 25-38C18-41 13-37 11-30C8-20 8-10 0 0Z"), drape(colour, 22), 0.8);
        c.stroke(svg("M0-2C-1-20 2-38 16-43M0-14L-5-22M1-22L-3-31M4-31L2-39M0-12L6-19M1-21L8-28"), shaded(colour, 0.45),
                 0.6);
    });
}

void drawKianiCrown(Canvas& c, QColor cloth, QColor jewel)
{
    const Shape cap = symmetric("M0-82C16-82 34-78 39-68C40-56 35-44 33-30H0");
    c.ink(cap, drape(cloth, 40));
    drawPearls(c, svg("M-36-68C-24-80 24-80 36-68"), 15, 2.2);
    c.ink(symmetric("M0-70Q4-54 11-48Q18-54 21-65Q23-52 29-46Q36-50 41-60L34-30H0"), goldLeaf(40), 0.8);
    c.onBothSides([&] { drawGem(c, {20, -45}, 3, jewel); });
    c.ink(placed(palmette(), {0, -78}, 0.22), goldLeaf(14), 0.7);
    drawGem(c, {0, -49}, 5, jewel);
}

void drawSteppedCrown(Canvas& c, QColor cloth, QColor jewel)
{
    c.ink(symmetric("M0-88C20-88 32-72 32-40H0"), drape(cloth, 34));
    drawPearl(c, {0, -91}, 4);
    c.ink(symmetric("M0-76H4V-68H9V-60H14V-52H20V-60H25V-67H30V-74H40L34-30H0"), goldLeaf(42));
    for (const double x : {-28.0, 0.0, 28.0})
        c.ink(star(8, 7, 4.5).translated(x, -48 - (x == 0 ? 4 : 0)), jewel, 0.5);
}

void drawWingedCrown(Canvas& c, QColor cloth, QColor jewel)
{
    c.ink(symmetric("M0-62C18-62 30-52 32-30H0"), drape(cloth, 34));
    c.onBothSides([&] {
        // Feathers go from the outermost to the innermost, so the largest lies on top. Feather 3
        // stands at x 27.5, shrinks to 0.61 and leans by 29 degrees; feather 0 stands at x 14 in
        // full size and leans by -4.
        for (int feather = 3; feather >= 0; --feather)
            c.ink(placed(svg("M0 0C14-6 22-26 10-50C8-34-8-22 0 0Z"), {14 + 4.5 * feather, -34}, 1 - 0.13 * feather,
                         -4 + 11 * feather),
                  goldLeaf(60), 0.7);
    });
    c.ink(symmetric("M0-70C8-70 14-76 15-85C20-72 12-62 3-61L5-34H0"), goldLeaf(18), 0.7);
    drawGem(c, {0, -83}, 7, jewel);
}

void drawDiadem(Canvas& c, QColor cloth, QColor jewel)
{
    c.ink(symmetric("M0-60C18-60 31-52 33-30H0"), drape(cloth, 34));
    c.ink(symmetric("M0-82C3-70 12-66 11-52C14-56 19-58 22-67C28-58 27-52 26-46C32-48 37-50 41-56L34-30H0"),
          goldLeaf(42), 0.8);
    c.onBothSides([&] {
        // The pearls sit 2 units above the points of the gold outline, (22, -67) and (41, -56), as
        // the one at y -84 does above (0, -82). If the outline changes, they have to move with it.
        drawPearl(c, {22, -69}, 3);
        drawPearl(c, {41, -58}, 3);
        drawGem(c, {19, -46}, 2.8, jewel);
    });
    drawPearl(c, {0, -84}, 3.5);
    drawGem(c, {0, -54}, 5.5, jewel);
}

void drawLotusCrown(Canvas& c, QColor cloth, QColor jewel)
{
    const Shape petal = symmetric("M0-92C4-80 13-74 12-58L8-30H0");
    // The order of the angles is the order of painting: the outer pair first, the upright petal
    // last and in front. Petals shrink as they lean, to 1 - 34 / 190 = 0.82 at 34 degrees, and all
    // turn about (0, 8).
    for (const double angle : {-34.0, 34.0, -17.0, 17.0, 0.0}) {
        c.at({0, 8}, 1 - std::abs(angle) / 190, angle, [&] {
            // The clip keeps the part of the petal from y -100 to -42. For the upright petal the
            // cut falls at -42 + 8 = -34, behind the band, whose top is at -37 there. The pearl is
            // left outside the clip.
            c.within(rounded({-30, -100, 60, 58}), [&] { c.ink(petal, goldLeaf(14), 0.8); });
            c.ink(symmetric("M0-80C4-72 8-66 5-52H0"), angle == 0 ? jewel : cloth, 0.5);
            drawPearl(c, {0, -94}, 3);
        });
    }
}

void drawTurban(Canvas& c, QColor cloth, QColor jewel)
{
    const QColor linen = mixed(cloth, Hue::ivory, 0.88);
    c.ink(symmetric("M0-84C8-84 12-76 14-58H0"), drape(cloth, 16));
    // The highest wrap comes first so that each lower one overlaps it. A fold climbs 8.5, shifts
    // 2.5 and tilts 4 degrees more than the one below: fold 3 sits at (-7.5, -25.5), turned by
    // -12. Wraps start 8 units beyond the middle, so the mirrored halves cross there.
    for (int fold = 3; fold >= 0; --fold) {
        c.onBothSides([&] {
            c.at({-2.5 * fold, -8.5 * fold}, 1, -4.0 * fold, [&] {
                c.ink(svg("M-8-34C6-50 34-50 43-32C46-24 41-15 33-12C26-24 10-30-8-28Z"),
                      vertical(-48, -16, {Hue::white, linen, shaded(linen, 0.3)}), 0.7);
                c.stroke(svg("M0-35C14-42 32-38 39-22"), fold % 2 ? Hue::gold : cloth, 1.8);
            });
        });
    }
    drawPlume(c, {0, -46}, 1, 4, jewel);
    c.ink(scalloped(8, 11, 7).translated(0, -40), goldLeaf(12), 0.7);
    drawGem(c, {0, -40}, 4.5, jewel);
}

void drawHelmet(Canvas& c, QColor cloth, QColor jewel)
{
    const QColor steel = 0xaab4c4_rgb;
    // The plumes have to precede the bowl, which covers their roots: at x 9 its edge is near y
    // -69, above the roots at -58.
    c.onBothSides([&] {
        const Shape mail = svg("M28-26L36-28C42-4 44 20 52 48L44 44L40 54L33 46L26 52C32 26 30 0 28-26Z");
        c.ink(mail, shaded(steel, 0.25), 0.8);
        c.within(mail, [&] { drawGirih(c, mail.boundingRect(), {Lattice::StarAndCross, 5, Hue::charcoal, 0.45}); });
        drawPlume(c, {9, -58}, 0.8, 22, mixed(cloth, Hue::ivory, 0.85));
    });
    const Shape bowl = symmetric("M0-96L3-74C10-66 33-62 34-30H0");
    c.ink(bowl, linear({-34, 0}, {34, 0}, {shaded(steel, 0.3), Hue::white, steel, shaded(steel, 0.5)}));
    c.stroke(withMirrorImage(svg("M2-70Q10-56 11-36M4-69Q22-56 24-34")), Hue::bronze, 1.2);
    c.ink(ellipse({0, -73}, 6, 2.6), goldLeaf(7), 0.6);
    c.ink(placed(palmette(), {0, -36}, 0.2), jewel, 0.5);
}

void drawFeltCap(Canvas& c, QColor cloth, QColor jewel)
{
    const Shape cap = svg("M-33-28C-36-50-28-72-10-76C14-80 36-64 33-28Z");
    c.ink(cap, drape(cloth, 36));
    c.within(cap, [&] { drawGirih(c, cap.boundingRect(), {Lattice::StarAndCross, 15, Hue::gold, 0.7}); });
    drawPlume(c, {16, -34}, 1.1, 8, mixed(jewel, Hue::ivory, 0.85));
}

void drawCirclet(Canvas& c, QColor cloth, QColor jewel)
{
    const Shape cap = symmetric("M0-58C18-58 31-52 33-30H0");
    c.ink(cap, drape(cloth, 34));
    c.within(cap, [&] { drawGirih(c, cap.boundingRect(), {Lattice::StarAndCross, 12, Hue::gold, 0.6}); });
    c.ink(placed(boteh(), {0, -52}, 0.34), goldLeaf(12), 0.7);
    drawGem(c, {0, -46}, 3.6, jewel);
}

void drawShaft(Canvas& c, double top, const QBrush& brush)
{
    // A height of 70 - top keeps the foot at y 70 whatever the top is: -90 gives 160 units, -132
    // gives 202.
    c.ink(rounded({-2.6, top, 5.2, 70 - top}, 2), brush, 0.8);
}

void drawStem(Canvas& c)
{
    // The stem ends at (4, -62), which is why the blossoms and the fruit in drawAttribute are all
    // moved 4 to the right.
    c.ink(outline(svg("M0 24C-2-10 6-30 4-62"), 2.6), Hue::emerald, 0.6);
    c.ink(svg("M1-16C4-32 12-42 22-46C20-32 12-22 1-16ZM2-28C-8-32-13-42-13-52C-4-48 1-40 2-28Z"),
          drape(lit(Hue::emerald, 0.3), 24), 0.6);
}

} // namespace

void drawHeadwear(Canvas& c, Headwear headwear, QColor cloth, QColor jewel)
{
    // The value of the enum is the index, so this order must match that of Headwear exactly, and a
    // new headwear needs its painter at the same position. The array also requires one signature
    // for all painters.
    constexpr std::array painters{drawKianiCrown, drawSteppedCrown, drawWingedCrown, drawDiadem, drawLotusCrown,
                                  drawTurban,     drawHelmet,       drawFeltCap,     drawCirclet};
    painters[int(headwear)](c, cloth, jewel);
    // The turban wraps down to the brow and has a brooch of its own in the place of the band.
    if (headwear != Headwear::Turban)
        drawBand(c, jewel);
}

void drawAttribute(Canvas& c, Attribute attribute, QColor jewel)
{
    const QBrush steel = linear({-8, 0}, {10, 0}, {Hue::white, 0xd5dce8_rgb, 0x76839a_rgb});
    const QBrush wood = drape(0x7a4420_rgb, 3);
    switch (attribute) {
    case Attribute::Nothing:
        break;
    case Attribute::Sword:
        c.ink(svg("M-6-18C-5-70-8-110-2-152C10-120 8-70 6-18Z"), steel, 0.9);
        c.stroke(svg("M0-22C1-60 1-100-1-128"), 0x76839a_rgb, 0.8);
        c.ink(symmetric("M0-28L5-21H14C16-26 22-24 21-18C20-13 12-14 4-13V18C9 22 5 28 0 28"), goldLeaf(20), 0.8);
        drawGem(c, {0, -19}, 3, jewel);
        break;
    case Attribute::Mace:
        // Shafts are painted before their heads and overlap them: this one rises to y -90 while
        // the head comes down to -80, so the joint shows no gap.
        drawShaft(c, -90, goldLeaf(4));
        c.ink(symmetric("M0-136C3-124 17-120 17-105C17-94 7-90 5-84L8-80H0"), goldLeaf(18), 0.9);
        c.stroke(joined(ellipse({0, -106}, 4, 18), ellipse({0, -106}, 11, 16)), Hue::bronze, 0.9);
        drawGem(c, {0, -106}, 3.6, jewel);
        break;
    case Attribute::Sceptre:
        drawShaft(c, -100, goldLeaf(4));
        c.ink(placed(palmette(), {0, -76}, 0.24), goldLeaf(14), 0.7);
        c.ink(star(12, 19, 12).translated(0, -112), goldLeaf(20), 0.8);
        drawGem(c, {0, -112}, 7, jewel);
        break;
    case Attribute::Spear:
        drawShaft(c, -110, wood);
        c.ink(symmetric("M0-156C3-140 12-128 9-118L3-108H0"), steel, 0.9);
        c.ink(symmetric("M0-104H4C8-96 10-88 9-80L4-84L0-78"), drape(jewel, 10), 0.7);
        // The ring spans y -109.4 to -102.6 and so hides the gap between the spearhead, which ends
        // at -108, and the tassel, which starts at -104.
        c.ink(ellipse({0, -106}, 6, 3.4), goldLeaf(7), 0.7);
        break;
    case Attribute::Axe:
        drawShaft(c, -132, wood);
        c.ink(svg("M2-118C8-118 12-124 12-134C30-122 30-96 12-84C12-96 8-102 2-102Z"), steel, 0.9);
        c.ink(symmetric("M0-148L5-132L4-120L9-110L4-100H0"), goldLeaf(9), 0.7);
        break;
    case Attribute::Tulip:
        drawStem(c);
        c.ink(symmetric("M0-98C6-90 10-80 8-66H0").translated(4, 0), shaded(Hue::crimson, 0.25), 0.7);
        c.ink(withMirrorImage(svg("M0-58C-2-74 6-86 17-92C12-80 20-60 0-58Z")).translated(4, 0),
              drape(lit(Hue::crimson, 0.2), 24), 0.7);
        break;
    case Attribute::Rose:
        drawStem(c);
        // Four rings of five petals have the scales 1, 0.76, 0.52 and 0.28. A turn of 36 degrees
        // is half the 72 between petals, so each ring lies over the gaps of the one beneath. The
        // gradient shrinks too and stays just wider than the petals: 18 against 17, then 14
        // against 12.9.
        for (int ring = 0; ring < 4; ++ring)
            c.ink(placed(ringOf(circle({0, -9}, 8), 5), {4, -72}, 1 - 0.24 * ring, 36.0 * ring),
                  radial({4, -72}, 18 - 4 * ring, {Hue::wine, Hue::crimson, lit(Hue::rose, 0.3)}), 0.45);
        break;
    case Attribute::Mirror:
        c.ink(rounded({-2.6, -50, 5.2, 74}, 2), goldLeaf(4), 0.8);
        c.ink(scalloped(12, 22, 17).translated(2, -64), goldLeaf(22), 0.8);
        c.ink(circle({2, -64}, 14), linear({-10, -76}, {12, -52}, {0x9fd0e6_rgb, Hue::white, 0x6fa6cc_rgb}), 0.6);
        break;
    case Attribute::Pomegranate:
        drawStem(c);
        c.ink(symmetric("M0-92L2-87L7-91L5-83C22-78 20-52 0-53").translated(4, 0),
              radial({-1, -73}, 22, {0xff7a5c_rgb, Hue::crimson, Hue::wine}), 0.8);
        break;
    }
}
