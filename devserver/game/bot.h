// How a bot plays. It looks at its own cards and at those that were played, never at another seat's.
#pragma once

#include "devserver/game/hand.h"

namespace devserver {

Suit chooseTrump(const Cards& firstFive);
// For the seat whose turn it is.
Card chooseCard(const Hand& hand);

} // namespace devserver
