// The home screen's buttons, the menu's icons and ornaments, and the heading plate.

#include "families/families.h"
#include "motifs/treasure.h"

using namespace Hue;

namespace {

// Shared by the three buttons, whose drawings start from the top left corner and move to half this
// width.
constexpr double buttonWidth = 347;
constexpr double buttonScale = 2.5;
constexpr int iconPixels = 96;

/// A plate for a label, round the origin.
void drawLabelPlate(Canvas& c, double width, double height, QColor colour)
{
    const QRectF box = centred({}, width, height);
    // The rim grows with the plate but not in proportion: 4.6 at a height of 66, about 3.3 at 38.
    // The fine inner line is set in by multiples of the rim, so it clears the metal at any size.
    const double rim = 1.6 + height / 22;
    drawPlate(c, cartouche(box), colour, rim);
    c.stroke(cartouche(box.adjusted(2.2 * rim, 1.4 * rim, -2.2 * rim, -1.4 * rim)), faded(paleGold, 0.5), 0.6);
    c.onBothSides([&] { drawGem(c, {width / 2 - 0.3 * height, 0}, height / 14, turquoise); });
}

// The root is that of the right-hand scroll. The relief shrinks with the scale, so small scrolls
// do not look too thick.
void drawScrolls(Canvas& c, QPointF root, double scale)
{
    c.onBothSides([&] { c.mount(placed(flourish(), root, scale), 1.6 * scale); });
}

// Each plate is centred where the home screen writes that button's label.
void drawHokmButton(Canvas& c)
{
    c.at({buttonWidth / 2, 58}, [&] {
        drawScrolls(c, {20, -42}, 0.6);
        // Inside the half turn, up becomes down: a root at y -5 lies 5 below the point at 33, so
        // the scrolls hang under the plate. The plate comes next and covers their roots.
        c.at({0, 33}, 1, 180, [&] { drawScrolls(c, {4, -5}, 0.42); });
        drawLabelPlate(c, 338, 66, crimson);
        c.at({0, -39}, 0.48, [&] { drawCrown(c); });
        drawGem(c, {0, 35}, 5, crimson);
    });
}

void drawExclusiveButton(Canvas& c)
{
    c.at({buttonWidth / 2, 21}, [&] {
        c.at({0, 19}, 1, 180, [&] { drawScrolls(c, {3, -3}, 0.28); });
        drawLabelPlate(c, 290, 38, lapis);
        drawGem(c, {0, 22}, 3.4, lapis);
    });
}

void drawFriendlyButton(Canvas& c)
{
    c.at({buttonWidth / 2, 22}, [&] {
        c.at({0, 19}, 1, 180, [&] {
            drawScrolls(c, {6, -9}, 0.66);
            c.mount(placed(palmette(), {0, -11}, 0.22), 1);
        });
        drawLabelPlate(c, 262, 38, emerald);
        drawGem(c, {0, 27}, 5, emerald);
    });
}

void drawShopIcon(Canvas& c)
{
    c.emboss(rounded({-37, -16, 74, 56}, 3), 2.5);
    c.fill(arch({-15, 3, 30, 37}), wine);
    c.mount(rounded({-44, 37, 88, 8}, 3), 2);
    for (int stripe = -2; stripe <= 2; ++stripe) {
        // Shears each strip in proportion to its distance from the middle, so the awning spreads
        // downwards. Strips 18 apart and 9 wide to either side just touch at their lower ends.
        const QTransform lean(1, 0, 0.11 * stripe, 1, 18 * stripe, -10);
        // A negative odd number leaves -1, which still counts as true, so the colours alternate on
        // both sides of the middle.
        c.mount(lean.map(svg("M-7-30H7L9 0A9 9 0 0 1-9 0Z")), 2, enamel(stripe % 2 ? 0xf3e2b8_rgb : crimson));
    }
    c.mount(rounded({-34, -45, 68, 7}, 3), 2);
}

void drawSettingsIcon(Canvas& c)
{
    // The teeth start at 30, inside the disc of radius 34, so the joined shape has no gaps.
    c.mount(joined(ringOf(svg("M-10-30L-7-44H7L10-30Z"), 8), circle({}, 34)), 3);
    drawGem(c, {}, 14, lapis);
}

// Head and shoulders stay apart, with a gap from -2 to 3. The profile and union icons share this
// shape, so a change shows in both.
Shape bust()
{
    return joined(circle({0, -22}, 20), symmetric("M0 3C24 3 38 18 38 36Q38 42 32 42H0"));
}

void drawUnionIcon(Canvas& c)
{
    drawPlate(c, symmetric("M0-44C12-36 26-35 38-35C40 6 28 30 0 43"), crimson, 6);
    c.onBothSides([&] { c.mount(placed(bust(), {15, -7}, 0.36), 1.2); });
    // Larger and mounted last, so this one stands in front of the pair.
    c.mount(placed(bust(), {0, -1}, 0.5), 1.6);
}

void drawRankingIcon(Canvas& c)
{
    // The three steps end at 43. The middle one overlaps its neighbours by 2 and is therefore
    // mounted after them.
    c.mount(rounded({-45, 10, 31, 33}, 3), 2.5, Metal::silver);
    c.mount(rounded({14, 19, 31, 24}, 3), 2.5, Metal::copper);
    c.mount(rounded({-16, -4, 32, 47}, 3), 2.5);
    c.mount(star(5, 22, 10).translated(0, -26), 2.5);
}

void drawMenuWing(Canvas& c, double side)
{
    // The side must be 1 or -1: it mirrors the wing and moves its root to 4 or 24, which is 4 from
    // the left or right edge of a picture 28 wide.
    c.with(QTransform(side, 0, 0, 1, 14 - 10 * side, 45), [&] {
        for (const double up : {1.0, -1.0})
            c.with(QTransform(0, up, -1, 0, 5, 0), [&] { c.mount(placed(flourish(), {2, 0}, 0.4), 0.8); });
        c.mount(placed(palmette(), {4, 0}, 0.19, 90), 0.9);
        drawGem(c, {3, 0}, 4, crimson);
    });
}

} // namespace

void addHome(Gallery& gallery)
{
    gallery.add("buttons/hokm_game.png", {buttonWidth, 105}, buttonScale, drawHokmButton);
    gallery.add("buttons/exclusive_game.png", {buttonWidth, 51}, buttonScale, drawExclusiveButton);
    gallery.add("buttons/period_game.png", {buttonWidth, 77}, buttonScale, drawFriendlyButton);

    // The icon painters draw straight round the origin, whereas pictures listed with add first
    // move there from the top left corner.
    gallery.addSquare("buttons/shop.png", iconPixels, drawShopIcon);
    gallery.addSquare("buttons/settings.png", iconPixels, drawSettingsIcon);
    gallery.addSquare("buttons/profile.png", iconPixels, [](Canvas& c) { c.mount(bust(), 4.5); });
    gallery.addSquare("buttons/union.png", iconPixels, drawUnionIcon);
    gallery.addSquare("buttons/ranking.png", iconPixels, drawRankingIcon);

    gallery.add("bottom_menu/crown.png", {150, 50}, 2, [](Canvas& c) {
        c.at({75, 0}, [&] {
            drawScrolls(c, {18, 38}, 0.55);
            c.at({0, 18}, 0.44, [&] { drawCrown(c); });
        });
    });
    gallery.addSquare("bottom_menu/circle.png", 160, [](Canvas& c) {
        // The plate's radius of 40 hides the middle of this piece and leaves its scalloped rim
        // showing.
        c.emboss(scalloped(20, 49, 42), 1.5);
        drawPlate(c, circle({}, 40), 0x3a2412_rgb, 3.4);
    });
    gallery.add("bottom_menu/side_left_vertical.png", {28, 90}, 2, [](Canvas& c) { drawMenuWing(c, -1); });
    gallery.add("bottom_menu/side_right_vertical.png", {28, 90}, 2, [](Canvas& c) { drawMenuWing(c, 1); });
    gallery.add("ui/headline_info.png", {168, 42}, 2,
                [](Canvas& c) { c.at(c.bounds().center(), [&] { drawLabelPlate(c, 162, 32, wine); }); });
}
