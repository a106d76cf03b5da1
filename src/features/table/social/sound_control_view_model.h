// The music switch and the choice of track during a match.
#pragma once

#include "widgets/model/view_model.h"

class SoundControlViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool musicOn READ musicOn NOTIFY changed)
    Q_PROPERTY(int trackCount READ trackCount CONSTANT)
    // -1 while the music is off.
    Q_PROPERTY(int activeTrack READ activeTrack NOTIFY changed)
    // For each track, whether it is kept for VIP players.
    Q_PROPERTY(QVariantList trackLocks READ trackLocks NOTIFY changed)

public:
    explicit SoundControlViewModel(QObject* parent = nullptr);

    bool musicOn() const;
    static int trackCount();
    int activeTrack() const;
    QVariantList trackLocks() const;

    Q_INVOKABLE void toggleMusic();
    Q_INVOKABLE void chooseTrack(int track);
};
