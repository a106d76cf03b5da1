// Sampled sound, and the filters and the room that shape it.
#pragma once

#include <cstddef>
#include <vector>

namespace sounds {

inline constexpr int sampleRate = 44100;

using Seconds = double;
using Hertz = double;
using Wave = std::vector<float>;

std::size_t samplesIn(Seconds span);
double decibels(double level);

// The same noise for the same seed, with every compiler.
class Noise {
public:
    explicit Noise(unsigned seed);

    // Between -1 and 1.
    double next();

private:
    unsigned m_state;
};

// A band-pass filter whose centre may move from sample to sample.
class BandPass {
public:
    double process(double input, Hertz centre, double sharpness);

private:
    double m_band = 0;
    double m_low = 0;
};

// Adds a sine that starts at once and dies away, losing 60 dB in `ring`.
void addPartial(Wave& wave, Hertz frequency, double level, Seconds ring);
void mixInto(Wave& wave, const Wave& other, double level);
void fadeIn(Wave& wave, Seconds span);
void fadeOut(Wave& wave, Seconds span);
// Scaled to a peak of one.
Wave normalised(Wave wave);

struct Stereo {
    Wave left;
    Wave right;

    // Grows as needed. `pan` runs from -1 (left) to 1.
    void add(Seconds start, const Wave& wave, double level = 1, double pan = 0);
    void addRoom(Seconds ring, double level);
    // Lays whatever sounds beyond `length` over the beginning, so that the end runs into it.
    void foldIntoLoop(Seconds length);
    void trimSilence();
    // Brings the loudest stretch of that span to `loudness`, as far as the peak can stay below `ceiling` (both in dB).
    void matchLevel(Seconds span, double loudness, double ceiling);
};

} // namespace sounds
