// Keeps the display from going to sleep.
#pragma once

#include "core/platform/platform.h"

class WakeLock : public PlatformService {
public:
    static constexpr auto channel = "hokm/wake-lock";

    virtual void keepDisplayOn() = 0;
};
