// Keeps the main window in full screen, and closes it when the player has confirmed.
#pragma once

#include "core/async/task.h"

namespace DesktopWindowService {

// Puts the window in full screen and keeps it there, before its first frame, so that it is never shown otherwise.
void enterFullScreen();
// And then shows it and gives it the keyboard.
void configure();
Task<> requestExit();

} // namespace DesktopWindowService
