// The player as a lobby shows them, from what this device knows.
#pragma once

#include "hokm/matching_player_slot.h"

namespace LocalUserProfile {

// Never empty.
QString displayName();

MatchingPlayerSlot matchingYouSlot(int level);
// Puts the local name and avatar into the player's own slot, and fills in what the server left out of it.
MatchingSlots applyToMatchingSlots(MatchingSlots matched);

} // namespace LocalUserProfile
