// Keeps the main window in full screen, and closes it when the player has confirmed.
#pragma once

#include "core/async/task.h"

namespace DesktopWindowService {

void configure();
Task<> requestExit();

} // namespace DesktopWindowService
