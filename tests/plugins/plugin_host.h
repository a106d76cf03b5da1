// Stands in for the engine, with one real plug-in registered.
#pragma once

#include "hostview/registrar.h"

#include <QWindow>

struct PluginHost {
    explicit PluginHost(void (*registerPlugin)(HostviewRegistrar*));

    QWindow window;
    PlatformChannels channels;
};

// Runs the event loop on real time.
bool spinUntil(const std::function<bool()>& condition);
