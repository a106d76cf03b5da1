/*
 * Builds the instruments out of decaying partials and filtered noise. pluck takes its notes from
 * openString and keeps them for reuse; bells, coins, wood and rims come from struck, and the deep
 * drums from skin. rustle supplies the noise of a blow to several of them and also stands alone as
 * an effect. A `take` seeds the noise, so equal arguments give equal sounds.
 */
#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace sounds {
namespace {

using std::numbers::pi;

// One row for each value of Strings, which pluck uses as the index.
struct StringModel {
    int stringsPerNote;
    // The step between the strings of one note: three strings at 3.2 cents lie at -3.2, 0 and 3.2
    // before a small random shift.
    double detuneCents;
    // Pushes high partials sharp: at 1.2e-4 the 28th lies about 4.6 % above its harmonic place.
    double stiffness;
    // Where the string is struck, as a share of its length.
    double strikePoint;
    // Partials above this are weaker and die sooner.
    Hertz brightness;
    Seconds ring;
    std::array<Hertz, 3> bodyResonances;
    // Relative to the normalised strings, as the noise is mixed in after they are scaled.
    double attackNoise;
};

// In the order of Strings.
constexpr auto stringModels = std::to_array<StringModel>({
    {3, 3.2, 1.2e-4, 0.12, 3000, 3.6, {310, 720, 1900}, 0.07},
    {1, 0.0, 4e-5, 0.17, 3400, 2.8, {420, 980, 2700}, 0.05},
    {2, 3.5, 3e-5, 0.11, 2200, 1.9, {380, 840, 1450}, 0.09},
    {2, 2.0, 1e-5, 0.21, 620, 2.6, {115, 230, 450}, 0.01},
});

// Each resonance adds 1.1 at its centre and half of that a sixth of an octave away. The last
// division halves the response at the brightness frequency and cuts ever deeper above it.
double bodyResponse(const StringModel& model, Hertz frequency)
{
    double response = 1;
    for (const Hertz resonance : model.bodyResonances)
        response += 1.1 / (1 + std::pow(6 * std::log2(frequency / resonance), 2));
    return response / (1 + std::pow(frequency / model.brightness, 2));
}

Wave openString(const StringModel& model, Hertz pitch, unsigned take)
{
    constexpr int partialCount = 28;
    Noise chance(take * 977 + static_cast<unsigned>(pitch));
    const double strikePoint = model.strikePoint * (1 + 0.12 * chance.next());
    Wave wave(samplesIn(model.ring));
    for (int string = 0; string < model.stringsPerNote; ++string) {
        const double cents = model.detuneCents * (string - (model.stringsPerNote - 1) / 2.0 + 0.25 * chance.next());
        for (int k = 1; k <= partialCount; ++k) {
            const Hertz frequency = k * pitch * std::exp2(cents / 1200) * std::sqrt(1 + model.stiffness * k * k);
            // The strings of a course differ in strength, so that their beating never cancels the note.
            const double level = std::sin(k * pi * strikePoint) / k * bodyResponse(model, frequency) / (1 + string);
            // High partials die sooner: one at the brightness frequency rings for 1 / 2.6 of the
            // full time.
            const Seconds ring = model.ring / (1 + 1.6 * frequency / model.brightness);
            // Each partial is split in two, and the second part dies six times faster, which gives
            // a sharp onset and a long, softer tail.
            addPartial(wave, frequency, 0.55 * level, ring);
            addPartial(wave, frequency, 0.45 * level, ring / 6);
        }
    }
    wave = normalised(std::move(wave));
    mixInto(wave, rustle({model.brightness, model.brightness / 2, 0.001, 0.03, 1.2, take}), model.attackNoise);
    fadeIn(wave, 0.0015);
    fadeOut(wave, 0.4);
    return wave;
}

struct VibrationMode {
    double ratio;
    double level;
    // As a share of the whole sound's length.
    double ring;
};

// Adds up partials at free ratios to the pitch, each with its own share of the ring. The short
// fade at the start avoids a click, and the last fifth fades to silence.
Wave struck(Hertz pitch, Seconds ring, std::initializer_list<VibrationMode> modes)
{
    Wave wave(samplesIn(ring));
    for (const auto& mode : modes)
        addPartial(wave, pitch * mode.ratio, mode.level, ring * mode.ring);
    fadeIn(wave, 0.0008);
    fadeOut(wave, ring / 5);
    return normalised(std::move(wave));
}

// A skin is stretched by the blow, so its pitch starts high and settles.
Wave skin(Hertz pitch, Seconds ring)
{
    Wave wave(samplesIn(ring));
    double phase = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const Seconds time = double(i) / sampleRate;
        // The phase is accumulated because the pitch changes from sample to sample. A 98 Hz skin
        // starts at about 132 Hz and is down to 111 Hz after 25 ms.
        phase += 2 * pi * pitch * (1 + 0.35 * std::exp(-time / 0.025)) / sampleRate;
        wave[i] = static_cast<float>(std::sin(phase) * decibels(-60 * time / ring));
    }
    mixInto(wave, struck(pitch, ring / 2, {{1.59, 1, 1}, {2.14, 0.8, 0.8}, {2.92, 0.6, 0.6}, {4.06, 0.4, 0.4}}), 0.5);
    fadeIn(wave, 0.002);
    return wave;
}

} // namespace

// Returns a copy, so a caller may change the wave without harming the stored note. The santur
// ignores `length` and rings out; the others are damped when the note ends.
Wave pluck(Strings strings, Hertz pitch, Seconds length, unsigned take)
{
    constexpr unsigned takeCount = 3;
    constexpr Seconds damping = 0.14;
    thread_local std::map<std::tuple<Strings, Hertz, unsigned>, Wave> notes;
    // An empty wave marks a note that hasn't been built yet. Takes repeat after three, which
    // limits the work and the memory spent on each pitch.
    auto& open = notes[{strings, pitch, take % takeCount}];
    if (open.empty())
        open = openString(stringModels.at(static_cast<std::size_t>(strings)), pitch, take % takeCount);
    if (strings == Strings::santur || samplesIn(length + damping) >= open.size())
        return open;
    // Keeps the note and its damping time: 0.07 s of length leaves 0.21 s of sound, with the fade
    // over the last 0.14 s.
    Wave stopped(open.begin(), open.begin() + static_cast<std::ptrdiff_t>(samplesIn(length + damping)));
    fadeOut(stopped, damping);
    return stopped;
}

Wave tombakTom()
{
    auto wave = skin(98, 0.55);
    mixInto(wave, rustle({900, 400, 0.001, 0.05}), 0.15);
    return normalised(std::move(wave));
}

Wave tombakBak(unsigned take)
{
    auto wave = struck(540, 0.13, {{1, 1, 1}, {1.47, 0.8, 0.8}, {2.09, 0.6, 0.6}, {2.83, 0.4, 0.5}, {3.9, 0.2, 0.3}});
    mixInto(wave, rustle({2800, 1800, 0.0005, 0.035, 1, take}), 0.45);
    return normalised(std::move(wave));
}

Wave tombakFinger(unsigned take)
{
    // Cycles through 285, 294, 303 and 312 Hz, so the four strokes of a roll, which use successive
    // takes, differ in pitch.
    auto wave = struck(285 + 9 * (take % 4), 0.1, {{1, 1, 1}, {1.59, 0.7, 0.8}, {2.3, 0.5, 0.6}, {3.5, 0.3, 0.4}});
    mixInto(wave, rustle({1900, 1300, 0.001, 0.025, 1, take}), 0.3);
    return normalised(std::move(wave));
}

Wave daf()
{
    auto wave = skin(73.4, 0.9);
    mixInto(wave, dafRings(0), 0.1);
    return normalised(std::move(wave));
}

Wave dafRings(unsigned take)
{
    constexpr int ringCount = 22;
    Noise chance(take + 41);
    Stereo rings;
    for (int i = 0; i < ringCount; ++i) {
        // Squared below, so the rings start close together and then thin out: the twelfth is due
        // at about 33 ms, the last at 118 ms and at a fifth of the level.
        const double lateness = double(i) / ringCount;
        rings.add(0.13 * lateness * lateness + 0.004 * (1 + chance.next()),
                  struck(5600 + 1700 * chance.next(), 0.07, {{1, 1, 1}, {1.52, 0.5, 0.7}}), 1 - 0.85 * lateness);
    }
    return normalised(std::move(rings.left));
}

// The partials at 1 and 1.003 beat slowly against each other, about 3.5 times a second at 1175 Hz,
// which makes the tone shimmer.
Wave bell(Hertz pitch, Seconds ring)
{
    return struck(pitch, ring, {{1, 1, 1}, {1.003, 0.3, 0.9}, {2, 0.3, 0.6}, {3.01, 0.12, 0.35}, {4.2, 0.07, 0.15}});
}

Wave coin(Hertz pitch)
{
    return struck(pitch, 0.34, {{1, 1, 1}, {1.012, 0.6, 0.9}, {1.73, 0.5, 0.6}, {2.33, 0.35, 0.45}, {3.91, 0.12, 0.2}});
}

Wave woodBlock(Hertz pitch, Seconds ring)
{
    return struck(pitch, ring, {{1, 1, 1}, {1.84, 0.4, 0.6}, {2.71, 0.25, 0.4}, {4.4, 0.1, 0.25}});
}

Wave rustle(const Rustle& shape)
{
    Noise noise(shape.take + 7);
    // Two filters in series narrow the band more than one. They live outside the loop because they
    // carry state from sample to sample.
    std::array<BandPass, 2> filters;
    const Seconds length = shape.rise + shape.fall;
    Wave wave(samplesIn(length));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const Seconds time = double(i) / sampleRate;
        // Glides by equal ratios, so from 1500 to 2600 Hz the midpoint is about 1975 Hz. Both ends
        // must be above zero.
        const Hertz centre = shape.from * std::pow(shape.to / shape.from, time / length);
        double sample = noise.next();
        for (auto& filter : filters)
            sample = filter.process(sample, centre, shape.sharpness);
        // The level holds during the rise, which fadeIn shapes afterwards, and then drops by 45 dB
        // over the fall.
        wave[i] = static_cast<float>(sample * decibels(-45 * std::max(0.0, time - shape.rise) / shape.fall));
    }
    fadeIn(wave, shape.rise);
    fadeOut(wave, shape.fall / 4);
    return normalised(std::move(wave));
}

} // namespace sounds
