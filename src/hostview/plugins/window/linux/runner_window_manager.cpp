#include "hostview/plugins/window/runner_window_manager.h"

// The Linux runner has no window of its own.
std::unique_ptr<WindowManager> makeRunnerWindowManager(void*)
{
    return nullptr;
}
