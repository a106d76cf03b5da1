// Decides which full-screen notice stands between the player and the game, and keeps the maintenance banner.
#pragma once

#include "core/async/observable.h"

enum class AppGate { none, updateRequired, maintenance, accountBlocked };

namespace AppGates {

// From now on the two values below, and the banner, follow what they depend on.
void start();

// What lies over every page and dialog. Maintenance never covers a match, which gets the banner instead.
const Observable<AppGate>& cover();
// What the first page shows in place of the splash.
const Observable<AppGate>& entryGate();

} // namespace AppGates
