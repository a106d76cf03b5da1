// The server's pacing of a played card, kept apart from the rest of a match's timing so that the load program, which
// links none of the server, states the same figure beside the round trip of a card that it holds.
#pragma once

#include <chrono>

namespace devserver {

// A played card is laid down this long after its play, while the client shows it flying to the table: the view that
// holds it comes then.
inline constexpr std::chrono::milliseconds cardFlightTime{235};

} // namespace devserver
