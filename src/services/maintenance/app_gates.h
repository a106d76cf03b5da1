// Decides which full-screen notice stands between the player and the game, and keeps the maintenance banner.
#pragma once

#include "core/async/observable.h"

// A server without the game is no outage: nothing is retried by itself behind its gate.
enum class AppGate { none, updateRequired, serverWithoutGame, maintenance, accountBlocked };

namespace AppGates {

// From now on the two values below, and the banner, follow what they depend on.
void start();

// What lies over every page and dialog. Neither maintenance nor a server without the game covers a match, which gets
// the banner or fails its own calls instead.
const Observable<AppGate>& cover();
// What the first page shows in place of the splash.
const Observable<AppGate>& entryGate();

} // namespace AppGates
