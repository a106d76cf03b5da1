// The cards that lie still.
#pragma once

#include "features/table/cards/card_sprite.h"
#include "features/table/cards/table_scene.h"

namespace RestingCards {

// The deck, the other players' hands and the piles of won tricks.
CardSprites faceDown(const TableScene& scene);
// Without the card that is still flying, and empty while the trick is collected.
CardSprites trick(const TableScene& scene);

// Never more than four cards, stacked from `z` upwards.
CardSprites deckPile(const TableGeometry& geometry, int count, int z);
// The back of a card that has this pose in the fan.
CardSprite inFan(const TableGeometry& geometry, const HokmFan& fan, FanCardPose pose);

} // namespace RestingCards
