// The signed-in player as the header shows them.
#pragma once

#include "widgets/model/view_model.h"

class PlayerSummary : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString avatar READ avatar NOTIFY changed)
    Q_PROPERTY(bool vip READ vip NOTIFY changed)
    Q_PROPERTY(int level READ level NOTIFY changed)
    Q_PROPERTY(double levelProgress READ levelProgress NOTIFY changed)
    Q_PROPERTY(double coins READ coins NOTIFY changed)
    Q_PROPERTY(double aces READ aces NOTIFY changed)
    Q_PROPERTY(double cups READ cups NOTIFY changed)

public:
    PlayerSummary();

    QString name() const;
    QString avatar() const;
    bool vip() const;
    int level() const;
    double levelProgress() const;
    double coins() const;
    // The As balance; "as" is a keyword in QML.
    double aces() const;
    double cups() const;
};
