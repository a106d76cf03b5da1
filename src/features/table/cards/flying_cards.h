// The cards that move, as functions of the progress `t` of their animation, from 0 to 1.
#pragma once

#include "features/table/cards/card_sprite.h"
#include "features/table/cards/table_scene.h"

// In each list the later cards lie above the earlier ones.
namespace FlyingCards {

// Of the selected card, in card widths.
inline constexpr double selectionLift = 0.3;

// A batch slides out from under the deck and flies into its fan. The newest batch draws the deck.
CardSprites deal(const TableScene& scene, const HokmDealFlight& flight, double t);
// From its fan, or from where it was let go, to its place in the trick.
CardSprites play(const TableScene& scene, const HokmPlayFlight& flight, double t);
// The trick closes up in the middle, and its first card carries it to the winner's pile.
CardSprites trickCollect(const TableScene& scene, double t);
// The scoring side's pile hops into its score.
CardSprites handScoreCollect(const TableScene& scene, double t);
// Every pile returns to the middle.
CardSprites roundTricksCollect(const TableScene& scene, double t);
// One seat's hand returns to the deck.
CardSprites slamCollect(const TableScene& scene, const HokmSlamCollect& collect, double t);

} // namespace FlyingCards
