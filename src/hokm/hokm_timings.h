// How long the table's motions last that the match waits for while the view plays them. Both sides read them here, so
// the match never moves on before a motion has been seen to its end.
#pragma once

#include "core/async/clock.h"

namespace HokmTimings {

// The crown, from the table's centre onto the new hakem's seat.
inline constexpr Milliseconds crownFlight = 820ms;
// The trump's emblem, from above the table onto its place, where it lands with a ring.
inline constexpr Milliseconds trumpReveal = 2400ms;
// A played card, from its hand to the trick.
inline constexpr Milliseconds playFlight = 185ms;
// From where the player let go of a dragged card, which is nearer the trick.
inline constexpr Milliseconds droppedPlayFlight = 95ms;
// While the table catches up with a view that is ahead of it.
inline constexpr Milliseconds fastPlayFlight = 45ms;
// A gift, to the seat that receives it.
inline constexpr Milliseconds giftFlight = 700ms;
// The seat's corner shows the gift just before the gift lands on it, so that the landing covers its coming.
inline constexpr Milliseconds giftShownAfter = giftFlight - 50ms;

} // namespace HokmTimings
