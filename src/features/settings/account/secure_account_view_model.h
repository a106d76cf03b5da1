// Recommends registering a mobile number; answers true when the player wants to.
#pragma once

#include "widgets/model/screen_view_model.h"

class SecureAccountViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")

public:
    SecureAccountViewModel()
        : ScreenViewModel({.view = "Settings/SecureAccountDialog",
                           .kind = ScreenOptions::Kind::dialog,
                           .veil = 0.82,
                           .dismissible = false})
    {
    }
};
