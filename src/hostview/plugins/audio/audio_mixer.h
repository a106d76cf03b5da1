// The mixer behind the audio plug-in: the loudspeaker, and a rest for its device while nothing sounds. An open device
// wakes its thread for every buffer, silence or not, so a quiet game closes it and the next sound opens it again.
#pragma once

#include "core/platform/audio_output.h"

class AudioMixer : public AudioOutput {
public:
    // What kept the device open when it was asked to rest.
    enum class Sounding {
        nothing, // it rests
        music, // it plays on until it is told otherwise
        ending, // an effect, or music fading out, that ends by itself
    };

    // Closes the device unless something sounds. Paused music is remembered, and carries on where it was.
    virtual Sounding rest() = 0;
};
