/*
 * Generates and shapes sampled sound: noise, ringing sines and a moving band-pass filter make mono
 * waves, which Stereo::add places between two channels. Stereo then finishes the mix with a room,
 * a loop fold or a trim, and a final level. Its methods rely on both channels having the same
 * length, which add and addRoom restore whenever they grow the sound. Levels are linear factors,
 * except where decibels converts them.
 */
#include "wave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace sounds {
namespace {

using std::numbers::pi;

constexpr Hertz highestPartial = 14000;

// Needs at least one sample, because minmax has no answer for an empty range.
double peakOf(const Wave& wave)
{
    const auto [low, high] = std::ranges::minmax(wave);
    return std::max(-low, high);
}

void scale(Wave& wave, double factor)
{
    for (auto& sample : wave)
        sample *= static_cast<float>(factor);
}

// One path of the sound between the walls, which swallow the high notes first.
class Reflection {
public:
    // The gain of one pass is set so that repeated passes lose 60 dB in `ring`. For 887 samples
    // and 2.1 s that is -0.57 dB, a factor of about 0.936.
    Reflection(std::size_t length, Seconds ring)
        : m_line(length)
        , m_gain(decibels(-60.0 * double(length) / sampleRate / ring))
    {
    }

    // Returns what was written one full line ago, smoothed by a one-pole low-pass. Call it once
    // before each write, which overwrites the same slot and moves on.
    double read()
    {
        m_dull += 0.45 * (m_line[m_position] - m_dull);
        return m_dull * m_gain;
    }

    void write(double sample)
    {
        m_line[m_position] = sample;
        if (++m_position == m_line.size())
            m_position = 0;
    }

private:
    std::vector<double> m_line;
    double m_gain;
    double m_dull = 0;
    std::size_t m_position = 0;
};

} // namespace

std::size_t samplesIn(Seconds span)
{
    return static_cast<std::size_t>(std::lround(span * sampleRate));
}

double decibels(double level)
{
    return std::pow(10, level / 20);
}

// Setting the lowest bit keeps the state from being zero, where the shifts in next() would stay
// for ever.
Noise::Noise(unsigned seed)
    : m_state(seed * 2654435761U | 1U)
{
}

double Noise::next()
{
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state / 2147483648.0 - 1;
}

// A state-variable filter: the two members are its integrators, which lets the centre move without
// upsetting them. Dividing by the sharpness keeps the gain at the centre at one, however narrow
// the band.
double BandPass::process(double input, Hertz centre, double sharpness)
{
    const double slope = std::tan(pi * centre / sampleRate);
    const double band = (m_band + slope * (input - m_low)) / (1 + slope * (slope + 1 / sharpness));
    m_band = 2 * band - m_band;
    m_low += 2 * slope * band;
    return band / sharpness;
}

// Each sample follows from the two before it, so the sine is computed only once. The wave is never
// lengthened, and the partial stops after 1.4 times `ring`, at -84 dB.
void addPartial(Wave& wave, Hertz frequency, double level, Seconds ring)
{
    if (frequency > highestPartial)
        return;
    const double angle = 2 * pi * frequency / sampleRate;
    const double decay = decibels(-60 / (ring * sampleRate));
    const double feedback = 2 * decay * std::cos(angle);
    double current = 0;
    double next = level * decay * std::sin(angle);
    for (std::size_t i = 0, end = std::min(wave.size(), samplesIn(1.4 * ring)); i < end; ++i) {
        wave[i] += static_cast<float>(current);
        // Both arguments are worked out before `current` changes, so the recurrence still sees the
        // older sample.
        current = std::exchange(next, feedback * next - decay * decay * current);
    }
}

void mixInto(Wave& wave, const Wave& other, double level)
{
    wave.resize(std::max(wave.size(), other.size()));
    for (std::size_t i = 0; i < other.size(); ++i)
        wave[i] += other[i] * static_cast<float>(level);
}

void fadeIn(Wave& wave, Seconds span)
{
    const auto count = std::min(wave.size(), samplesIn(span));
    // Half a cosine, from 0 through 0.5 at the middle towards 1. A count of zero skips the loop
    // and so the division.
    for (std::size_t i = 0; i < count; ++i)
        wave[i] *= static_cast<float>(0.5 - 0.5 * std::cos(pi * double(i) / double(count)));
}

void fadeOut(Wave& wave, Seconds span)
{
    std::ranges::reverse(wave);
    fadeIn(wave, span);
    std::ranges::reverse(wave);
}

Wave normalised(Wave wave)
{
    // Expects a sample other than zero.
    scale(wave, 1 / peakOf(wave));
    return wave;
}

void Stereo::add(Seconds start, const Wave& wave, double level, double pan)
{
    const auto offset = samplesIn(start);
    left.resize(std::max(left.size(), offset + wave.size()));
    right.resize(left.size());
    // The squares of the two factors add up to level squared, so loudness holds as a sound moves.
    // At pan 0 both are 0.707 of the level.
    const auto toLeft = static_cast<float>(level * std::cos((pan + 1) * pi / 4));
    const auto toRight = static_cast<float>(level * std::sin((pan + 1) * pi / 4));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        left[offset + i] += wave[i] * toLeft;
        right[offset + i] += wave[i] * toRight;
    }
}

// A feedback delay network: every reflection feeds every other.
void Stereo::addRoom(Seconds ring, double level)
{
    // Delays of 20 to 72 ms, all prime, so that their echoes seldom coincide.
    constexpr auto lengths = std::to_array<std::size_t>({887, 1123, 1361, 1607, 1949, 2273, 2687, 3163});
    std::vector<Reflection> reflections;
    for (const auto length : lengths)
        reflections.emplace_back(length, ring);

    left.resize(left.size() + samplesIn(ring));
    right.resize(left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        const std::array<double, 2> dry{left[i], right[i]};
        std::array<double, 2> wet{};
        std::array<double, lengths.size()> echoes{};
        double sum = 0;
        for (std::size_t k = 0; k < echoes.size(); ++k)
            sum += echoes[k] = reflections[k].read();
        for (std::size_t k = 0; k < echoes.size(); ++k) {
            // Taking a quarter of the sum from each echo mixes all eight without changing their
            // energy, so only Reflection makes the room die away. Every line must be read before
            // the first is written, as the sum needs them all.
            reflections[k].write(dry[k / 2 % 2] + echoes[k] - 2 * sum / echoes.size());
            wet[k % 2] += k % 3 ? echoes[k] : -echoes[k];
        }
        left[i] += static_cast<float>(level * wet[0]);
        right[i] += static_cast<float>(level * wet[1]);
    }
}

void Stereo::foldIntoLoop(Seconds length)
{
    const auto count = samplesIn(length);
    for (auto* channel : {&left, &right}) {
        for (auto i = count; i < channel->size(); ++i)
            (*channel)[i % count] += (*channel)[i];
        channel->resize(count);
    }
}

void Stereo::trimSilence()
{
    const double floor = std::max(peakOf(left), peakOf(right)) * decibels(-50);
    auto count = left.size();
    // The peak itself is never below the floor, so this stops in time. In silence the floor is
    // zero and nothing is cut.
    while (std::abs(left[count - 1]) < floor && std::abs(right[count - 1]) < floor)
        --count;
    for (auto* channel : {&left, &right}) {
        channel->resize(count);
        fadeOut(*channel, 0.15 * double(count) / sampleRate);
    }
}

void Stereo::matchLevel(Seconds span, double loudness, double ceiling)
{
    const auto window = samplesIn(span);
    const auto power = [this](std::size_t i) { return (left[i] * left[i] + right[i] * right[i]) / 2.0; };
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        // A running sum: the new sample enters and the one a window ago leaves. A sound shorter
        // than the window is still divided by the full window, so it counts as quieter.
        energy += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, energy);
    }
    // The smaller factor wins. With -20 and -2 dB the targets are 0.1 for the average and 0.794
    // for the peak.
    const double factor = std::min(decibels(loudness) / std::sqrt(loudest / double(window)),
                                   decibels(ceiling) / std::max(peakOf(left), peakOf(right)));
    scale(left, factor);
    scale(right, factor);
}

} // namespace sounds
