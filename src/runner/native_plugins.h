// The seven native plug-ins that the client relies on.
#pragma once

#include "hostview.h"

void RegisterNativePlugins(HostviewEngine* engine);
