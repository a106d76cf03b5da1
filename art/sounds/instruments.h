// The strings, the drums and the small things that sound, each modelled as the modes in which it vibrates.
#pragma once

#include "wave.h"

namespace sounds {

enum class Strings {
    santur, // hammered dulcimer: bright, and never damped
    setar, // small long-necked lute, played with a fingernail
    tar, // skin-topped lute with paired strings
    barbat, // deep, round lute
};

// One note, stopped by the finger after `length` on the lutes. No two takes of it are quite alike.
Wave pluck(Strings strings, Hertz pitch, Seconds length, unsigned take = 0);

// The goblet drum: its deep centre stroke, its rim stroke, and one finger of a roll.
Wave tombakTom();
Wave tombakBak(unsigned take = 0);
Wave tombakFinger(unsigned take);
// The frame drum, and the metal rings inside it.
Wave daf();
Wave dafRings(unsigned take);

Wave bell(Hertz pitch, Seconds ring);
Wave coin(Hertz pitch);
Wave woodBlock(Hertz pitch, Seconds ring);

// Filtered noise that swells and dies while its colour glides: paper, felt, air.
struct Rustle {
    Hertz from;
    Hertz to;
    Seconds rise;
    Seconds fall;
    double sharpness = 1;
    unsigned take = 0;
};

Wave rustle(const Rustle& shape);

} // namespace sounds
