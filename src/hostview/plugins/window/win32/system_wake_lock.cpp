#include "hostview/plugins/window/system_wake_lock.h"

#include <windows.h>

namespace {

// The display stays on for as long as the calling thread lives.
class ExecutionStateLock final : public WakeLock {
public:
    void keepDisplayOn() override { SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED); }
};

} // namespace

std::unique_ptr<WakeLock> makeSystemWakeLock()
{
    return std::make_unique<ExecutionStateLock>();
}
