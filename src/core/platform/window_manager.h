// The main window, as far as the client drives it.
#pragma once

#include "core/platform/platform.h"

class WindowManager : public PlatformService {
public:
    static constexpr auto channel = "hokm/window";

    // Called when the window is resized or its full-screen or maximised state changes; not while it is minimised.
    virtual void setListener(std::function<void()> listener) = 0;
    // Takes away the controls that resize and maximise it.
    virtual void lockSize() = 0;
    virtual bool isFullScreen() const = 0;
    virtual void enterFullScreen() = 0;
    virtual void showAndFocus() = 0;
    // Ends the program.
    virtual void destroy() = 0;
};
