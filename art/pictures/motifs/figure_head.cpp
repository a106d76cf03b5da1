// Faces, hair and beards, in the manner of Qajar portraits: arched brows over almond eyes.

#include "motifs/figure.h"

namespace {

// Strands go over a fill of the hair colour itself, so they need a tone that shows on dark and
// light hair alike. The default 0x2b1a16 has lightness 32 and takes the tan mix; 0xdedad2 has 216
// and is darkened instead.
QColor sheenOf(QColor hair)
{
    return hair.lightness() > 128 ? shaded(hair, 0.35) : mixed(hair, 0xd9b08a_rgb, 0.33);
}

void drawCurl(Canvas& c, QPointF centre, double radius, QColor hair)
{
    c.ink(circle(centre, radius), hair, 0.35);
    // The spiral keeps within about 7 units of its origin, so a scale of radius / 10 holds it
    // inside the disc: in a curl of radius 7 it reaches about 5.
    c.stroke(placed(svg("M-7 2C-8-8 7-9 7 0C7 7-3 7-3 1C-3-2 2-2 2 1"), centre, radius / 10), sheenOf(hair), 0.7);
}

// Draws the right side alone; drawHead mirrors it and then lays the face over its inner edge.
// Youth, Moustache and ShortBeard share the plain cut of the last branch.
void drawHairBehind(Canvas& c, const Figure& figure)
{
    if (figure.face == Face::Woman) {
        c.ink(svg("M0-46C28-46 41-26 40 2C39 22 50 34 47 52C45 66 54 76 48 92C44 100 36 104 31 100"
                  "C38 92 28 84 28 70C28 56 16 50 14 30Z"),
              figure.hair, 0.6);
        c.stroke(svg("M35 0C34 24 45 36 42 52C40 68 49 78 43 92M30 20C30 36 38 42 36 56C35 70 42 78 39 90"
                     "M23 36C28 46 31 52 31 64"),
                 sheenOf(figure.hair), 0.8);
    } else if (figure.face == Face::CurledBeard) {
        for (const QPointF centre : {QPointF(33, -18),
                                     {36, -8},
                                     {38, 3},
                                     {41, 14},
                                     {44, 25},
                                     {32, 22},
                                     {44, 36},
                                     {34, 33},
                                     {36, 44},
                                     {26, 42}})
            drawCurl(c, centre, 7, figure.hair);
    } else {
        c.ink(svg("M0-44C24-44 37-30 37-8C37 4 41 14 39 24C37 34 24 38 14 32Z"), figure.hair, 0.6);
        c.stroke(svg("M34 8C37 20 34 29 25 32M31 14C32 22 29 27 24 28"), sheenOf(figure.hair), 0.8);
    }
}

void drawEye(Canvas& c, const Figure& figure)
{
    const bool isWoman = figure.face == Face::Woman;
    // The outline is used twice: as the clip by which the upper lid, at about y -5.2, cuts the
    // iris, whose top is at -6.1, and as the line drawn afterwards, which the wash would otherwise
    // partly cover.
    const Shape eye = svg("M6 0.5C8.5-6 18-7.5 23-1.5C19 3.5 11 3.5 6 0.5Z");
    c.glow({14, -4}, 13, faded(0x8a4526_rgb, 0.4));
    c.within(eye, [&] {
        c.wash(0xfffaf2_rgb);
        c.fill(circle({14, -1.8}, 4.3), radial({14, 1}, 6, {0x8a5426_rgb, 0x2a150a_rgb}));
        c.fill(circle({14, -1.8}, 2), Hue::black);
    });
    c.stroke(eye, faded(Hue::ink, 0.7), 0.5);
    c.fill(svg(isWoman ? "M5.5 1C8-7.5 18-8.5 23-3.5L27-4.5L23-0.8C18-6 10-5.5 5.5 1Z"
                       : "M5.5 1C8-7 18-8.5 24.5-1C18-5.8 10-5.5 5.5 1Z"),
           Hue::ink);
    c.stroke(svg("M8-5.5C12-9 18-9 22-6"), faded(0x8a4526_rgb, 0.6), 0.5);
    c.fill(svg(isWoman ? "M3.5-10C9-17 20-17.5 27-9.5C19-14.5 11-14 3.5-8.8Z"
                       : "M3-11.5C10-17.5 21-18 27.5-9.5C19-13.5 11-12.5 3.5-8Z"),
           shaded(figure.hair, 0.2));
}

void drawFeatures(Canvas& c, const Figure& figure)
{
    const bool isWoman = figure.face == Face::Woman;
    const QColor line = mixed(figure.skin, 0x5e2a14_rgb, 0.7);
    c.onBothSides([&] {
        c.glow({17, 14}, 15, faded(0xe2504a_rgb, isWoman ? 0.5 : 0.28));
        drawEye(c, figure);
    });
    // The glints stay outside onBothSides because mirrored ones would be lit from two directions.
    // Both lie 1.4 to the left of their pupil: -14 - 1.4 = -15.4 and 14 - 1.4 = 12.6.
    for (const double x : {-15.4, 12.6})
        c.fill(circle({x, -3}, 1), Hue::white);
    c.fill(svg("M3-8C2 2 4 8 6 13L1 16C3 10 1 2 3-8Z"), faded(line, 0.4));
    c.stroke(withMirrorImage(svg("M0 16.5C2 16.5 2.5 14.8 4 15C5.5 15 5.8 13 4.8 11.5")), line, 0.9);
    const QColor lips = isWoman ? 0xc4203a_rgb : mixed(figure.skin, 0xa83a34_rgb, 0.65);
    c.fill(symmetric("M0 23C2 21.2 5 23 9 24C6.5 29 3.5 30.3 0 30.3"), lips);
    c.stroke(withMirrorImage(svg("M0 25.8C3 25.8 6 25.4 9.6 23.6")), shaded(lips, 0.55), 0.8);
    c.fill(ellipse({-1, 27.8}, 2.6, 0.7), faded(Hue::white, 0.35));
}

// A plain Moustache matches neither branch and gets just the last step, which the two beards
// share.
void drawBeard(Canvas& c, const Figure& figure)
{
    if (figure.face == Face::CurledBeard) {
        const Shape beard = symmetric("M0 32C7 32 11 29 12 23C20 21 26 14 29 3C33 24 28 46 22 62C17 72 9 77 0 78");
        c.ink(beard, figure.hair, 0.6);
        c.within(beard, [&] {
            // Rows run from the tip upwards, so each overlaps the one below it. Odd rows shift by
            // 4, half the column step, to close the gaps. Row 8 lies at 15 + 7.6 * 8 = 75.8, near
            // the tip at 78, and the clip trims what sticks out.
            for (int row = 8; row >= 0; --row)
                for (int column = -4; column <= 4; ++column)
                    drawCurl(c, {8 * column + 4.0 * (row % 2), 15 + 7.6 * row}, 4.5, figure.hair);
        });
    } else if (figure.face == Face::ShortBeard) {
        c.ink(symmetric("M0 32C7 32 11 29 12 23C21 22 26 14 29 0C32 22 24 46 0 54"), figure.hair, 0.5);
        c.stroke(withMirrorImage(svg("M26 18Q24 32 16 42M20 26Q18 38 9 47M13 32Q11 42 4 49M5 36L2 45")),
                 sheenOf(figure.hair), 0.6);
    }
    c.onBothSides([&] {
        c.ink(svg("M0 18.5C6 15.5 11 19 17 20.5C21 21.5 24.5 20 26.5 16C26.5 25 19 28 12 25.5"
                  "C7 24 3 23.5 0 21.5Z"),
              figure.hair, 0.35);
        c.stroke(svg("M3 19.5C9 19 14 25 22 22.5"), sheenOf(figure.hair), 0.6);
    });
}

} // namespace

// Paints from back to front: hair and ears, the face that hides their inner parts, the features,
// the front hair and last the beard. A step moved out of this order uncovers edges that are meant
// to be hidden.
void drawHead(Canvas& c, const Figure& figure)
{
    const bool isWoman = figure.face == Face::Woman;
    const QColor shade = mixed(figure.skin, 0xa85a32_rgb, 0.45);
    c.onBothSides([&] {
        drawHairBehind(c, figure);
        c.ink(ellipse({29, 4}, 4.5, 8), shade, 0.6);
    });
    c.ink(symmetric(isWoman ? "M0-38C18-38 29-26 29-6C29 10 26 21 17 31C11 37 6 40 0 40"
                            : "M0-38C18-38 29-28 29-6C29 10 28 22 20 32C14 39 8 42 0 42"),
          radial({-4, -2}, 46, {mixed(figure.skin, Hue::white, 0.25), figure.skin, shade}), 0.7);
    drawFeatures(c, figure);
    c.onBothSides([&] {
        c.fill(svg(isWoman ? "M0-42C22-42 34-26 31 10C28-8 22-20 10-24C5-26 1-29 0-32Z"
                           : "M0-42C22-42 33-30 30 4C27-4 28-16 22-23L0-28Z"),
               figure.hair);
        if (isWoman) {
            // The palmette is turned upside down and hangs from y 14 to 27; the pearls at 13 and
            // 29 finish its two ends.
            c.ink(placed(palmette(), {31, 14}, 0.13, 180), Hue::gold, 0.5);
            drawPearl(c, {31, 13}, 2.2);
            drawPearl(c, {31, 29}, 2.6);
        }
    });
    if (!isWoman && figure.face != Face::Youth)
        drawBeard(c, figure);
}
