// People of the court, seen from the front down to the waist. The origin is between the eyes; a figure reaches
// about 100 units up, 150 down and 100 to each side.
#pragma once

#include "draw/canvas.h"
#include "motifs/ornament.h"

enum class Headwear { KianiCrown, SteppedCrown, WingedCrown, Diadem, LotusCrown, Turban, Helmet, FeltCap, Circlet };
enum class Face { Woman, Youth, Moustache, ShortBeard, CurledBeard };
enum class Attribute { Nothing, Sword, Mace, Sceptre, Spear, Axe, Tulip, Rose, Mirror, Pomegranate };

struct Figure {
    Face face;
    Headwear headwear;
    QColor robe;
    /// The tunic, the cloth of the headwear and the jewels.
    QColor accent;
    Attribute attribute = Attribute::Nothing;
    QColor hair = 0x2b1a16_rgb;
    QColor skin = 0xf3cba2_rgb;
    Lattice brocade = Lattice::Paisley;
};

void drawFigure(Canvas& c, const Figure& figure);

// The parts of a figure that have files of their own.
void drawHead(Canvas& c, const Figure& figure);
void drawHeadwear(Canvas& c, Headwear headwear, QColor cloth, QColor jewel);
void drawAttribute(Canvas& c, Attribute attribute, QColor jewel);

/// Gold as the painter of miniatures lays it, across the given width.
QBrush goldLeaf(double halfWidth);
/// Cloth that rounds away from the light, across the given width.
QBrush drape(QColor colour, double halfWidth);
/// Pearls spaced along an open curve.
void drawPearls(Canvas& c, const Shape& string, int count, double radius);
