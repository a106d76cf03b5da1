// Asks the host of a private table whether to delete it. Yes only answers once its countdown has run out.
#pragma once

#include "widgets/model/screen_view_model.h"

class TableDeleteConfirmViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")

public:
    TableDeleteConfirmViewModel()
        : ScreenViewModel({.view = "PrivateTables/TableDeleteConfirmDialog",
                           .kind = ScreenOptions::Kind::dialog,
                           .veil = 0.78,
                           .dismissible = false})
    {
    }
};
