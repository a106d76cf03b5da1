// The things of value that many pictures show. Each fills about 90 units round the origin.
#pragma once

#include "motifs/ornament.h"

void drawCoin(Canvas& c);
/// The second currency: a golden ace.
void drawAs(Canvas& c);
void drawTrophy(Canvas& c, const Material& metal = Metal::gold);
void drawCrown(Canvas& c, const Material& metal = Metal::gold, QColor velvet = Hue::crimson);
/// Two branches that rise from below and curve round a circle of 42 units.
void drawLaurel(Canvas& c, const Material& metal = Metal::gold);
/// A pile of coins seen from the side, standing on `foot`; a coin is 30 units wide.
void drawCoinStack(Canvas& c, QPointF foot, int count);
