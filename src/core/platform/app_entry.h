// The contract between the engine and the client library that it loads.
#pragma once

#include "core/platform/platform.h"

#include <QString>

class QQuickWindow;

struct AppHost {
    QQuickWindow& window;
    PlatformChannels& channels;
    QString assetFolder;
    QString userDataFolder;
    // Which renderer draws the window, and why: the engine chooses it before the window is made.
    QString renderer;
};

// The running client. The engine destroys it before the window.
class HostedApp {
public:
    virtual ~HostedApp() = default;
};

// The library exports a function of this type and name. The engine owns what it returns.
using AppEntry = HostedApp*(const AppHost& host);
inline constexpr auto appEntryName = "hostview_app_main";
