// What lies over every page and dialog: a gate that keeps the player out, and the weak-link banner.
#pragma once

#include "widgets/model/view_model.h"

class AppShellViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool updateRequired READ updateRequired NOTIFY changed)
    Q_PROPERTY(bool maintenance READ maintenance NOTIFY changed)
    Q_PROPERTY(bool serverWithoutGame READ serverWithoutGame NOTIFY changed)
    Q_PROPERTY(bool linkUnstable READ linkUnstable NOTIFY changed)
    Q_PROPERTY(QString linkMessage READ linkMessage NOTIFY changed)

public:
    explicit AppShellViewModel(QObject* parent = nullptr);

    bool updateRequired() const;
    bool maintenance() const;
    bool serverWithoutGame() const;
    bool linkUnstable() const;
    QString linkMessage() const;
};
