// The one setting that switches every sound effect on or off.
#pragma once

#include "core/async/observable.h"

#include <optional>

namespace SoundEffectsService {

void init();

const Observable<bool>& enabled();
// The player's own choice.
void setEnabled(bool enabled);
void applyFromServer(std::optional<bool> enabled);
void resetForSignOut();

// A change by the player, which the server has yet to learn of.
const Event<>& chosen();

} // namespace SoundEffectsService
