// The click of a pressed control, for views.
#pragma once

#include "services/audio/one_shot_sounds.h"

#include <QObject>
#include <QtQml/qqml.h>

class ClickSound : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void play() const { ClickSoundService::play(); }
};
