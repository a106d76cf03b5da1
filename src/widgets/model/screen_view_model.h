// The view-model of a page or dialog. Its view receives it as the required property `vm`.
#pragma once

#include "services/navigation/screen.h"
#include "widgets/model/view_model.h"

class ScreenViewModel : public ViewModel, public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by the navigator")

public:
    // A dialog that only asks yes or no needs no subclass.
    explicit ScreenViewModel(ScreenOptions options);

    Q_INVOKABLE void accept() { finish(true); }
    Q_INVOKABLE void reject() { finish(false); }
    // Closes without a result.
    Q_INVOKABLE void close() { finish(); }
};
