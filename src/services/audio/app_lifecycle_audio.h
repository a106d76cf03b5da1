// Silences the client while its window is hidden, and brings the right music back with the window.
#pragma once

#include "core/async/observable.h"

namespace AppLifecycleAudio {

void init();

// True from the moment the window is hidden until it has the keyboard focus again.
const Observable<bool>& suspended();

} // namespace AppLifecycleAudio
