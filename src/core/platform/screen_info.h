// What is known of the display that shows the main window.
#pragma once

#include "core/platform/platform.h"

#include <QSize>

class ScreenInfo : public PlatformService {
public:
    static constexpr auto channel = "hokm/screen";

    virtual QSize physicalSize() const = 0;
    // Whether the user has turned the desktop's animations off.
    virtual bool animationsDisabled() const = 0;
};
