// Where the fanned cards and the game buttons stand within the body of the home page.
#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

struct HomeScene {
    Q_GADGET
    QML_VALUE_TYPE(homeScene)
    Q_PROPERTY(double fanTop MEMBER fanTop)
    Q_PROPERTY(double fanScale MEMBER fanScale)
    Q_PROPERTY(QRectF buttons MEMBER buttons)

public:
    double fanTop = 0;
    double fanScale = 1;
    // The stack of three, without the guide's cue above it.
    QRectF buttons;
};

class HomeLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // `cueRoom` is kept free above the buttons.
    Q_INVOKABLE static HomeScene scene(QSizeF window, QSizeF body, double cueRoom);
};
