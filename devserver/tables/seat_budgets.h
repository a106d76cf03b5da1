// What a seat at a table may do in time: talk, ask for the view, be refused, join its match. Each is a named budget
// with its reason, here and nowhere else; those of tries are in accounts/tries.h, those of connections and sockets
// the front's. Past the budget of what a seat sends, one refusal is told and the rest go unanswered until its bucket
// has room again; past the budget of refusals, they go unsent.
#pragma once

#include "devserver/wire/bucket.h"

namespace devserver::SeatBudgets {

// Chat messages of any kind, unlocks too, since each is answered: quicker than any hand picks messages, slower than
// a script floods the others' bubbles.
inline constexpr Budget chatMessages{5, 1s};

// Requests for the lobby and the view, which are the biggest messages that a request brings. A client asks again
// after a lost link or a refused move, a few times a second at the most.
inline constexpr Budget viewRequests{10, 250ms};

// Refusals sent to a seat: bad moves, gifts over a limit, unlocks it cannot pay for. A client is refused a move now
// and then, when it races the server, never ten times within a second; a flood of bad messages is answered by a few
// refusals and then by some each second, not by one for each, since each may carry a whole view.
inline constexpr Budget refusals{10, 500ms};

// Joins of a player to a match it may join, since each is told to the others at the table and brings a view to each
// of them; a leave needs a join before it, so this holds the leaves too. A client joins on its way to the table and
// again after a lost link; a script joins in a loop.
inline constexpr Budget matchJoins{10, 1s};

} // namespace devserver::SeatBudgets
