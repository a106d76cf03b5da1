// Starts the audio services.
#pragma once

#include "core/async/task.h"

namespace AppAudioBootstrap {

// Reads the settings. It neither opens the device nor decodes anything.
void init();
// For the end of the splash: has the device open and the click ready before the first tap.
Task<> scheduleWarmUp();

} // namespace AppAudioBootstrap
