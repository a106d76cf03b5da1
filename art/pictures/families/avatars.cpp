// The portraits that players choose from.

#include "families/families.h"
#include "motifs/figure.h"

using namespace Hue;

namespace {

// Shared by the two profile pictures and the shop avatars, since they go through the same lambda
// in addAvatars.
constexpr int avatarPixels = 320;

struct Portrait {
    Figure figure;
    QColor ground;
};

// Works from back to front: ground, lattice, halo, figure. Moving drawFigure up would put the halo
// over the sitter.
void drawPortrait(Canvas& c, const Portrait& portrait)
{
    const QColor ground = portrait.ground;
    c.wash(radial({0, -4}, 74, {lit(ground, 0.5), ground, shaded(ground, 0.55)}));
    drawGirih(c, centred({}, 100, 100), {Lattice::Octagram, 25, faded(paleGold, 0.16), 0.5});
    const Shape halo = scalloped(20, 43, 38).translated(0, -3);
    c.fill(halo, radial({0, -3}, 44, {faded(paleGold, 0.8), faded(paleGold, 0.16)}));
    c.stroke(halo, faded(paleGold, 0.7), 0.6);
    c.at({0, 4}, 0.56, [&] { drawFigure(c, portrait.figure); });
}

} // namespace

void addAvatars(Gallery& gallery)
{
    using enum Face;
    using enum Headwear;
    // The painter takes its own copy of the portrait, because the argument is a temporary or an
    // element of a local array.
    const auto add = [&](const QString& path, const Portrait& portrait) {
        gallery.addSquare(path, avatarPixels, [portrait](Canvas& c) { drawPortrait(c, portrait); });
    };
    add("profiles/profile_man.png", {{ShortBeard, FeltCap, lapis, wine}, 0x14727e_rgb});
    add("profiles/profile_woman.png", {{Woman, Circlet, emerald, crimson}, 0x8a2450_rgb});

    // Fills the fifth place of a Figure, so that the sixth and seventh, both colours, can follow.
    // Entries that stop after four values leave the rest to Figure's defaults.
    constexpr auto unarmed = Attribute::Nothing;
    constexpr QColor dark = 0x2b1a16_rgb;
    constexpr QColor chestnut = 0x6b3418_rgb;
    constexpr QColor grey = 0xdedad2_rgb;
    constexpr QColor olive = 0xdba878_rgb;
    constexpr QColor brown = 0xb97c50_rgb;
    // The position decides the file name: entry 0 becomes avatar_1.png and entry 11 avatar_12.png.
    // Inserting a portrait in the middle therefore renumbers those behind it.
    const std::array<Portrait, 12> forSale{{
        {{Moustache, Helmet, crimson, crimson, unarmed, dark, olive}, 0x2f4a6b_rgb},
        {{Woman, Diadem, lapis, turquoise}, navy},
        {{ShortBeard, Turban, emerald, crimson, unarmed, dark, brown}, 0x9a5a16_rgb},
        {{Woman, LotusCrown, crimson, rose, unarmed, chestnut}, emerald},
        {{Youth, FeltCap, saffron, emerald, unarmed, chestnut}, plum},
        {{Woman, Helmet, turquoise, lapis, unarmed, dark, olive}, 0x8c3519_rgb},
        {{CurledBeard, Turban, plum, lapis, unarmed, grey}, 0x14606e_rgb},
        {{Woman, Turban, plum, rose, unarmed, dark, brown}, 0x1a7a8c_rgb},
        {{CurledBeard, SteppedCrown, lapis, turquoise, unarmed, dark, olive}, wine},
        {{Woman, WingedCrown, emerald, saffron, unarmed, 0x8c3a1a_rgb}, plum},
        {{CurledBeard, WingedCrown, crimson, plum, unarmed, grey}, charcoal},
        {{CurledBeard, KianiCrown, emerald, crimson}, lapis},
    }};
    for (size_t i = 0; i < forSale.size(); ++i)
        add(QString("shop/avatars/avatar_%1.png").arg(i + 1), forSale[i]);
}
