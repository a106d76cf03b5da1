// The loudspeaker: any number of effects over one looping piece of music. Every call returns at once and none fails;
// they take effect in order, and what cannot be played is silence. Volumes run from 0 to 1.
#pragma once

#include "core/platform/platform.h"

#include <QString>

class AudioOutput : public PlatformService {
public:
    static constexpr auto channel = "hokm/audio";

    // A voice sounds one effect at a time. The caller numbers them from zero.
    using Voice = int;

    // Decodes an effect ahead of its first use.
    virtual void prepareEffect(const QString& file) = 0;
    virtual void playEffect(Voice voice, const QString& file, double volume) = 0;
    virtual void stopEffect(Voice voice) = 0;

    // Carries on where it was when this file is already playing or paused.
    virtual void playMusic(const QString& file, double volume) = 0;
    virtual void pauseMusic() = 0;
    virtual void stopMusic() = 0;
};
