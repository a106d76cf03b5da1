// What the engine hands a plug-in to register with.
#pragma once

#include "core/platform/platform.h"
#include "hostview.h"

class QWindow;

struct HostviewRegistrar {
    PlatformChannels& channels;
    QWindow& window;
};
