// Asks whether to leave a running match. Unless it is `simple`, it warns, and Yes has to wait.
#pragma once

#include "widgets/model/screen_view_model.h"

class HokmExitGameViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(bool simple MEMBER m_simple CONSTANT)

public:
    explicit HokmExitGameViewModel(bool simple = false)
        : ScreenViewModel({.view = "Table/HokmExitGameDialog",
                           .kind = ScreenOptions::Kind::dialog,
                           .veil = 0.78,
                           .dismissible = false})
        , m_simple(simple)
    {
    }

private:
    bool m_simple;
};
