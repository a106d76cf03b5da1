// Asks whether to close the game.
#pragma once

#include "widgets/model/screen_view_model.h"

// Sets the options of one screen when it is built: a dialog over a 0.78 veil, marked as not
// dismissible and not creatable from QML.
class DesktopExitAppViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")

public:
    DesktopExitAppViewModel()
        : ScreenViewModel({.view = "System/DesktopExitAppDialog",
                           .kind = ScreenOptions::Kind::dialog,
                           .veil = 0.78,
                           .dismissible = false})
    {
    }
};
