// What players show each other: emoji and the flags of unions.

#include "draw/sources.h"
#include "families/families.h"
#include "motifs/ornament.h"

using namespace Hue;

namespace {

// The order fixes the file numbers: the first name becomes emoji_1.png and the last emoji_20.png.
// The length is deduced, so a name added at the end gets the next number without any other change.
constexpr std::array emoji{"grinning-face-with-smiling-eyes",
                           "face-with-tears-of-joy",
                           "smiling-face-with-sunglasses",
                           "smiling-face-with-heart-eyes",
                           "winking-face-with-tongue",
                           "smirking-face",
                           "thinking-face",
                           "astonished-face",
                           "face-screaming-in-fear",
                           "loudly-crying-face",
                           "pouting-face",
                           "face-with-steam-from-nose",
                           "sleeping-face",
                           "shushing-face",
                           "partying-face",
                           "face-with-rolling-eyes",
                           "red-heart",
                           "clapping-hands",
                           "folded-hands",
                           "rose"};

// The position of a name fixes both the number of its flag and, through drawFlag, the cut, colour,
// division and metal, so moving one changes the look as well as the file name. The length is
// written out: with fewer than 80 names the code still compiles, but null pointers fill the end
// and reach pictogram.
constexpr std::array<const char*, 80> charges{"lion",
                                              "eagle-emblem",
                                              "crossed-sabres",
                                              "horse-head",
                                              "imperial-crown",
                                              "wolf-head",
                                              "heraldic-sun",
                                              "griffin-symbol",
                                              "castle",
                                              "lotus",
                                              "bull",
                                              "tiger-head",
                                              "pegasus",
                                              "scorpion",
                                              "cobra",
                                              "stag-head",
                                              "bear-head",
                                              "camel",
                                              "owl",
                                              "anchor",
                                              "ram-profile",
                                              "dragon-head",
                                              "hawk-emblem",
                                              "bow-arrow",
                                              "crossed-axes",
                                              "flame",
                                              "mountains",
                                              "palm-tree",
                                              "rose",
                                              "magic-lamp",
                                              "chess-knight",
                                              "chess-rook",
                                              "chess-king",
                                              "chess-queen",
                                              "mailed-fist",
                                              "spartan-helmet",
                                              "winged-sword",
                                              "laurel-crown",
                                              "trophy-cup",
                                              "horseshoe",
                                              "eagle-head",
                                              "falcon-moon",
                                              "charging-bull",
                                              "double-dragon",
                                              "sea-dragon",
                                              "seahorse",
                                              "wolf-howl",
                                              "deer",
                                              "barn-owl",
                                              "feathered-wing",
                                              "angel-wings",
                                              "sunrise",
                                              "fire-bowl",
                                              "pine-tree",
                                              "willow-tree",
                                              "sunflower",
                                              "three-keys",
                                              "gem-pendant",
                                              "queen-crown",
                                              "crowned-heart",
                                              "battle-axe",
                                              "crossbow",
                                              "crossed-swords",
                                              "sword-in-stone",
                                              "crested-helmet",
                                              "white-tower",
                                              "medieval-pavilion",
                                              "trojan-horse",
                                              "winged-scepter",
                                              "flower-emblem",
                                              "elephant",
                                              "fox-head",
                                              "dolphin",
                                              "rooster",
                                              "swan",
                                              "trident",
                                              "compass",
                                              "hourglass",
                                              "cut-diamond",
                                              "shooner-sailboat"};

// The counts of cuts, fields and divisions have no common factor, so neighbours never look alike.
constexpr std::array cuts{"M0-40H33V46L0 33", "M0-40H33V26L0 47", "M0-40H33V14C33 36 12 36 0 47",
                          "M0-40H33V44L17 33L0 47"};
// With 4 cuts, 9 fields and 7 divisions, a full combination returns after 252 flags, far beyond
// the 80 in use. A tenth field would share the factor 2 with the cuts, and the same cut and field
// would meet again after 20 flags instead of 36.
constexpr std::array fields{crimson, lapis, emerald, plum, 0xb85a14_rgb, 0x127e86_rgb, charcoal, 0xa82a62_rgb, navy};
// These are whole shapes, not mirrored halves, because some are one-sided, such as the diagonal
// and the two opposite quarters. They reach beyond the cloth on purpose of their clip: drawFlag
// paints them inside the cloth, which trims them to its cut.
constexpr std::array divisions{"M-40-40H40V-28H-40ZM-40 22H40V50H-40Z",
                               "M0-50H50V50H0Z",
                               "M-50-60L50 60H-50Z",
                               "M0-50H50V-4H-50V50H0Z",
                               "M-14-50H14V50H-14Z",
                               "M-50 40L0-6L50 40V60H-50Z",
                               "M0-38L33-4L0 30L-33-4Z"};

// Derives the whole look from the index. Index 8, the castle, takes cut 0, field 8 (navy),
// division 1 (the right half) and, as 8 % 5 is 3, silver; it ends up in union_flag_9.png.
void drawFlag(Canvas& c, size_t index)
{
    // Each cut starts at y -40 and is 33 wide on either side of the axis. The rod above and the
    // folds below are placed by these numbers, so a new cut has to keep them.
    const Shape cloth = symmetric(cuts[index % cuts.size()]);
    const QColor field = fields[index % fields.size()];
    // One flag in five is silver, beginning with index 3; the rest are gold. The edge, the charge
    // and the rod share the metal.
    const Material& metal = index % 5 == 3 ? Metal::silver : Metal::gold;
    c.shadow(cloth, 1.6, 1);
    // Field, division and folds are clipped to the cloth. The folds come last so that their
    // shading runs across both colours without a break.
    c.within(cloth, [&] {
        c.wash(lit(field, 0.12));
        c.fill(svg(divisions[index % divisions.size()]), shaded(field, 0.36));
        const QColor fold = faded(black, 0.22);
        const QColor ridge = faded(white, 0.07);
        // Dark and light bands alternate from edge to edge, and the end point 4 units lower tilts
        // them a little. The colours are mostly transparent, so the field shows through.
        c.wash(linear({-33, 0}, {33, 4}, {fold, ridge, faded(fold, 0.4), ridge, fold}));
    });
    // Follows the clipped steps, so the cloth's own outline does not cut into the metal edge.
    c.emboss(outline(cloth, 2.6), 0.9, metal);
    // The charge list is read without a modulo, unlike the other three, so the index must be below
    // 80. The charge sits 5 above the origin, as the lower ends of the cloth are cut away.
    c.mount(pictogram(charges[index], centred({0, -5}, 50, 52)), 0.9, metal);
    // The rod fills -45 to -40, right down to the cloth's upper edge. Rod and knobs are joined
    // first, so they are mounted as a single piece.
    c.mount(joined(rounded({-40, -45, 80, 5}, 2), withMirrorImage(circle({41, -42.5}, 4.2))), 1.3, metal);
}

} // namespace

void addCommunity(Gallery& gallery)
{
    // The painter captures the index by value, since the loop variable changes and then ends; the
    // list itself has static storage and needs no capture. File numbers start at 1, indices at 0.
    for (size_t i = 0; i < emoji.size(); ++i)
        gallery.addSquare(QString("emoji_image/emoji_%1.png").arg(i + 1), 192,
                          [i](Canvas& c) { drawEmoji(c, emoji[i], {}, 100); });
    // The loop's bound is what keeps the index within the charges for drawFlag.
    for (size_t i = 0; i < charges.size(); ++i)
        gallery.addSquare(QString("unions/union_flag_%1.png").arg(i + 1), 192, [i](Canvas& c) { drawFlag(c, i); });
}
