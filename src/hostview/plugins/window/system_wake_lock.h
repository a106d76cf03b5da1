// The wake lock of the system that the plug-in is built for.
#pragma once

#include "core/platform/wake_lock.h"

std::unique_ptr<WakeLock> makeSystemWakeLock();
