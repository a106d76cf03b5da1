// Drives the runner's own top-level window, where the view is embedded in one.
#pragma once

#include "core/platform/window_manager.h"

// Null when the view is the main window itself.
std::unique_ptr<WindowManager> makeRunnerWindowManager(void* nativeView);
