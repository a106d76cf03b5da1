/*
 * Paints whole cards in layers around an origin at the card's centre. drawCardFace takes its
 * colours from a Deck, lays the paper and passes the rank, 1 for the ace to 13 for the king, to
 * the painter of aces, pips or courts. For a court card, courtFigure picks a Figure by rank and
 * suit, and drawCourt paints it twice, once turned by half. Backs need just the CardBack of a
 * deck, and drawCardFan combines faces of the first deck.
 */
#include "motifs/playing_card.h"

#include "draw/sources.h"
#include "motifs/figure.h"

using namespace Hue;

// Values are matched to fields by position. The lists of four colours are indexed by int(suit), so
// they follow the order of Suit. The first deck has no edge, which drawPaper and drawCourt treat
// as a case of its own, and it is the one drawCardFan uses.
const std::array<Deck, 4> decks{{
    {"standard",
     0xfffcf3_rgb,
     0x17151c_rgb,
     0xcc1428_rgb,
     std::nullopt,
     {lapis, crimson, emerald, 0xc9501a_rgb},
     {crimson, lapis, crimson, 0x14727e_rgb},
     {wine, navy, Lattice::Octagram}},
    {"lapis",
     0xeef6ff_rgb,
     0x10286e_rgb,
     0xd42a3c_rgb,
     lapis,
     {navy, turquoise, lapis, 0x3d86d6_rgb},
     {turquoise, lapis, 0x58b8e0_rgb, navy},
     {lapis, turquoise, Lattice::Dodecagram, 0xeef6ff_rgb}},
    {"crimson",
     0xfbe9c6_rgb,
     0x2a130e_rgb,
     0xb50f24_rgb,
     0x96142a_rgb,
     {0x45202a_rgb, crimson, wine, 0xc9501a_rgb},
     {crimson, 0x45202a_rgb, saffron, wine},
     {crimson, 0x45101a_rgb, Lattice::Paisley, 0xfbe9c6_rgb}},
    {"midnight",
     0x171a2e_rgb,
     0xf6e3a8_rgb,
     0xff5f6e_rgb,
     0x080912_rgb,
     {plum, 0xa8234e_rgb, 0x14727e_rgb, 0xb8621a_rgb},
     {turquoise, plum, plum, navy},
     {0x12142a_rgb, plum, Lattice::StarAndCross, 0x080912_rgb}},
}};

namespace {

const QRectF cardBox = centred({}, cardSize.width(), cardSize.height());
constexpr double cornerRadius = 31;

QColor suitColour(const Deck& deck, Suit suit)
{
    return isRed(suit) ? deck.redSuits : deck.blackSuits;
}

void drawPaper(Canvas& c, const Deck& deck)
{
    const Shape card = rounded(cardBox, cornerRadius);
    c.fill(card,
           radial({-30, -60}, 380, {deck.paper, deck.paper, mixed(deck.paper, deck.edge.value_or(bronze), 0.13)}));
    if (!deck.edge)
        return c.stroke(rounded(inset(cardBox, 1), cornerRadius - 1), faded(0x6b5636_rgb, 0.55), 2);
    c.within(card, [&] {
        drawGirih(c, cardBox, {deck.back.lattice, 62, faded(deck.blackSuits, 0.07), 1.4});
        // Half of the 14 falls outside the card and is clipped, which leaves an edge 7 wide. The
        // gold line after it runs from 6.4 to 8.6 and covers the seam.
        c.stroke(card, *deck.edge, 14);
    });
    c.stroke(rounded(inset(cardBox, 7.5), cornerRadius - 7.5), gold, 2.2);
}

void drawPip(Canvas& c, const Shape& shape, QColor colour)
{
    const QRectF box = shape.boundingRect();
    c.fill(shape, linear(box.topLeft(), box.bottomRight(), {lit(colour, 0.2), colour, shaded(colour, 0.2)}));
}

void drawIndex(Canvas& c, int rank, Suit suit, QColor colour)
{
    constexpr double x = -112;
    constexpr std::array labels{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // Every label has the same height, so the wide ones are narrowed; the tail of the Q hangs below the line.
    const double height = rank == Queen ? 67 : 58;
    const Shape label = lettering(labels[rank - 1], centred({}, 200, height), Weight::Bold);
    // The minimum with 1 means labels are never widened: one 75 wide shrinks to 50 / 75 = 0.67,
    // and a 10 is allowed 60 instead of 50.
    const double narrowing = std::min(1.0, (rank == 10 ? 60 : 50) / label.boundingRect().width());
    // Adding half the height pins the top of every label to y -200: 58 centres it at -171, and the
    // Q's 67 at -166.5, so the extra length goes downwards.
    c.with(QTransform::fromTranslate(x, -200 + height / 2).scale(narrowing, 1), [&] { c.fill(label, colour); });
    c.fill(pip(suit, {x, -107}, 47), colour);
}

/// Where the pips lie, from -1 to 1 across and down.
std::vector<QPointF> pipLayout(int rank)
{
    constexpr double third = 1.0 / 3;
    std::vector<QPointF> places;
    const auto addRows = [&](std::initializer_list<double> rows, std::initializer_list<double> columns) {
        for (const double y : rows)
            for (const double x : columns)
                places.emplace_back(x, y);
    };
    if (rank <= 3)
        addRows({-1, 1}, {0});
    else
        addRows({-1, 1}, {-1, 1});
    if (rank >= 9)
        addRows({-third, third}, {-1, 1});
    else if (rank >= 6)
        addRows({0}, {-1, 1});
    // Corners and side rows are placed by now, and this adds the middle column. A 7 has 4 + 2 + 1,
    // a 10 has 4 + 4 + 2, while 3, 5 and 9 get their odd pip in the centre. The 7 must be tested
    // before the odd ranks, as its pip sits higher.
    if (rank == 7)
        addRows({-0.5}, {0});
    else if (rank == 8)
        addRows({-0.5, 0.5}, {0});
    else if (rank == 10)
        addRows({-2 * third, 2 * third}, {0});
    else if (rank % 2)
        addRows({0}, {0});
    return places;
}

void drawPips(Canvas& c, int rank, Suit suit, QColor colour)
{
    const double size = rank <= 3 ? 84 : rank <= 8 ? 65 : 60;
    // The pip is built round the origin so that the half turn below the middle spins it in place.
    // Those on the middle line stay upright.
    for (const QPointF place : pipLayout(rank))
        drawPip(c, placed(pip(suit, {}, size), {place.x() * 46, place.y() * 136}, 1, place.y() > 0 ? 180 : 0), colour);
}

void drawAce(Canvas& c, Suit suit, QColor colour)
{
    c.stroke(scalloped(16, 116, 98), gold, 2);
    c.fill(vineAlong(circle({}, 86), 17), gold);
    c.around(2, [&] { c.fill(placed(palmette(), {0, -119}, 0.42), gold); });
    const QPointF centre(0, suit == Suit::Heart ? 7 : suit == Suit::Diamond ? 0 : -7);
    drawPip(c, pip(suit, centre, 128), colour);
    // The inlay has to show on the pip: 0xcc1428 has lightness 112 and gets pale gold, while
    // midnight's 0xff5f6e has 175 and gets navy.
    const QColor inlay = colour.lightness() > 150 ? navy : paleGold;
    c.fill(placed(ringOf(placed(palmette(), {0, -4}, 0.23), 4), {0, suit == Suit::Heart ? 0.0 : -3.0}), inlay);
}

Figure courtFigure(const Deck& deck, int rank, Suit suit)
{
    struct Role {
        Face face;
        Headwear headwear;
        Attribute attribute;
        QColor hair = 0x2b1a16_rgb;
    };
    using enum Headwear;
    using enum Attribute;
    constexpr QColor chestnut = 0x5e2f18_rgb;
    // Rows are Jack, Queen and King, columns follow int(suit). Roles without a hair colour keep
    // the dark default, and the lookup below is valid for court ranks alone.
    constexpr Role roles[3][4]{
        {{Face::Moustache, Helmet, Spear},
         {Face::Youth, Turban, Sword, chestnut},
         {Face::Moustache, FeltCap, Axe},
         {Face::Youth, Helmet, Axe, chestnut}},
        {{Face::Woman, Diadem, Tulip},
         {Face::Woman, LotusCrown, Rose, chestnut},
         {Face::Woman, LotusCrown, Pomegranate},
         {Face::Woman, Diadem, Mirror, chestnut}},
        {{Face::CurledBeard, SteppedCrown, Sword},
         {Face::CurledBeard, KianiCrown, Sceptre, chestnut},
         {Face::CurledBeard, WingedCrown, Mace, 0xdedad2_rgb},
         {Face::CurledBeard, KianiCrown, Mace}},
    };
    const Role& role = roles[rank - Jack][int(suit)];
    return {.face = role.face,
            .headwear = role.headwear,
            .robe = deck.robes[int(suit)],
            .accent = deck.accents[int(suit)],
            .attribute = role.attribute,
            .hair = role.hair,
            .brocade = std::array{Lattice::StarAndCross, Lattice::Paisley, Lattice::Octagram}[rank - Jack]};
}

void drawCourt(Canvas& c, const Deck& deck, int rank, Suit suit)
{
    const Figure figure = courtFigure(deck, rank, suit);
    // The panel steps round the two indices, and a sash parts the two halves of the figure.
    const Shape panel = roundedPolygon(
        QList<QPointF>{{-76, -204}, {138, -204}, {138, 72}, {76, 72}, {76, 204}, {-138, 204}, {-138, -72}, {-76, -72}},
        14);
    const QPointF sashEnd(150, 16);
    c.within(panel, [&] {
        c.wash(mixed(deck.paper, deck.edge ? deck.back.accent : gold, 0.2));
        drawGirih(c, cardBox, {Lattice::Octagram, 40, faded(gold, 0.45), 0.9});
        // The clip's lower edge is the line of the sash, so its ends must change together with
        // sashEnd. The figure reaches down to about -112 + 0.94 * 150 = 29 and is cut there; the
        // half turn carries figure and clip to the other side.
        c.around(2, [&] {
            c.within(svg("M-150-16L150 16V-222H-150Z"),
                     [&] { c.at({14, -112}, 0.94, [&] { drawFigure(c, figure); }); });
        });
        Shape sash(-sashEnd);
        sash.lineTo(sashEnd);
        c.shadow(outline(sash, 20), 4, 0);
        c.ink(outline(sash, 19), goldLeaf(150));
        // A band of 11 on gold of 19 leaves a gold border of 4 on each side.
        c.stroke(sash, shaded(figure.accent, 0.3), 11);
        c.fill(beadsAlong(sash, 2.6, 10), paleGold);
    });
    c.ink(scalloped(12, 27, 21), goldLeaf(28));
    c.ink(circle({}, 18), deck.paper, 0.7);
    c.fill(pip(suit, {}, 24), suitColour(deck, suit));
    // Painted last and outside the clip, so the line covers the cut edges of panel and sash at
    // full width.
    c.stroke(panel, mixed(gold, bronze, 0.5), 2.6);
}

} // namespace

void drawCardFace(Canvas& c, const Deck& deck, int rank, Suit suit)
{
    const QColor colour = suitColour(deck, suit);
    drawPaper(c, deck);
    if (rank == Ace)
        drawAce(c, suit, colour);
    else if (rank >= Jack)
        drawCourt(c, deck, rank, suit);
    else
        drawPips(c, rank, suit, colour);
    // The second index comes from a half turn about the card's centre, which works because cardBox
    // is centred on the origin.
    c.around(2, [&] { drawIndex(c, rank, suit, colour); });
}

void drawCardBack(Canvas& c, const CardBack& back)
{
    c.fill(rounded(cardBox, cornerRadius), back.margin);
    c.stroke(rounded(inset(cardBox, 1), cornerRadius - 1), faded(0x6b5636_rgb, 0.55), 2);
    const Shape border = rounded(inset(cardBox, 11), 21);
    c.fill(border, shaded(back.accent, 0.35));
    // The vine spans insets 16 to 36, between the border at 11 and the field at 41.
    c.fill(vineAlong(rounded(inset(cardBox, 26), 16), 20), gold);
    c.stroke(border, gold, 2.5);

    const QRectF field = inset(cardBox, 41);
    c.within(rounded(field, 6), [&] {
        c.wash(radial({}, 230, {lit(back.ground, 0.25), back.ground, shaded(back.ground, 0.4)}));
        drawGirih(c, field, {back.lattice, 46, faded(gold, 0.6), 1.2, faded(black, 0.2)});
        // Centred on the corners, the medallions are cut to quarters by the clip.
        for (const QPointF corner : cornersOf(field))
            drawShamsa(c, corner, 58, back.ground, back.accent);
    });
    c.stroke(rounded(field, 6), gold, 2.5);
    // The pendants go first so that the medallion of radius 100 covers their feet at 94; the tips
    // reach 150.
    c.around(2, [&] { c.mount(placed(palmette(), {0, -94}, 0.56), 2); });
    c.shadow(circle({}, 94), 10, 0);
    drawShamsa(c, {}, 100, back.ground, back.accent);
}

void drawCardFan(Canvas& c, QPointF centre, double height, std::initializer_list<Suit> suits)
{
    constexpr double spread = 20;
    constexpr double pivot = 330;
    const double scale = height / cardSize.height();
    // Starts half the total spread to the left, so the fan is balanced: three suits give -20, 0
    // and 20, four give -30, -10, 10 and 30. With no suits the loop does not run and nothing is
    // drawn.
    double angle = -spread * double(suits.size() - 1) / 2;
    for (const Suit suit : suits) {
        // Position and tilt share one angle, so the cards swing about a common pivot 330 card
        // units below the centre. Later cards, each with its shadow, lie over earlier ones.
        c.at(centre + (QPointF(0, pivot) + polar(pivot, angle)) * scale, scale, angle, [&] {
            c.shadow(rounded(cardBox, cornerRadius), 18, 6);
            drawCardFace(c, decks.front(), Ace, suit);
        });
        angle += spread;
    }
}
