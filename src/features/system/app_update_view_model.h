// Tells the player that this version is too old, and where the new one is.
#pragma once

#include "widgets/model/view_model.h"

class AppUpdateViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString versionLine READ versionLine NOTIFY changed)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY changed)

public:
    explicit AppUpdateViewModel(QObject* parent = nullptr);

    QString message() const;
    QString versionLine() const;
    QString buttonLabel() const;

    Q_INVOKABLE void openStore();
};
