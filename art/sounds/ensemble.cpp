/*
 * Reads melodies and drum patterns as text and mixes them into one Stereo. A melody passes from
 * play through parse to sound, which adds grace notes and tremolo, and on to strike, which plucks
 * the string; drum adds its strokes to the mix directly. Calls share the random hand and the take
 * counter, so their order changes the small variations, while their start times alone place them
 * in the piece.
 */
#include "ensemble.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

namespace sounds {
namespace {

constexpr int degreeCount = std::tuple_size_v<Mode>;
constexpr Seconds graceLength = 0.06;
constexpr Seconds tremoloStroke = 0.078;
// How unevenly a hand plays.
constexpr Seconds timingSpread = 0.004;
constexpr double levelSpread = 0.1;

} // namespace

struct Ensemble::Note {
    bool rest;
    // Degrees above the tonic.
    int step;
    double pulses;
    bool grace;
    bool tremolo;
};

Ensemble::Ensemble(const Mode& mode, Seconds pulse, int pulsesPerBar)
    : m_mode(mode)
    , m_pulse(pulse)
    , m_pulsesPerBar(pulsesPerBar)
{
}

// Needs a word that isn't empty, which the stream extraction in play ensures. "5,:2" gives step 4
// - 7 = -3 and 2 pulses. The step of a rest has no meaning and isn't used.
Ensemble::Note Ensemble::parse(std::string_view word)
{
    const auto count = [word](char mark) { return static_cast<int>(std::ranges::count(word, mark)); };
    const auto colon = word.find(':');
    return {
        .rest = word.front() == '-',
        .step = word.front() - '1' + degreeCount * (count('\'') - count(',')),
        .pulses = colon == word.npos ? 1 : std::stod(std::string(word.substr(colon + 1))),
        .grace = count('^') > 0,
        .tremolo = count('~') > 0,
    };
}

Hertz Ensemble::pitchOf(int step) const
{
    // The remainder of a negative number is negative in C++, hence the second one. Step -3 becomes
    // degree 4 in octave -1, about 220 Hz in mahur.
    const int degree = (step % degreeCount + degreeCount) % degreeCount;
    const int octave = (step - degree) / degreeCount;
    return tonic * std::exp2(octave + m_mode.at(degree) / 1200);
}

Seconds Ensemble::play(Seconds start, const Player& player, std::string_view melody)
{
    std::istringstream words{std::string(melody)};
    double position = 0;
    for (std::string word; words >> word;) {
        // An exact comparison, so lengths should add up without rounding, as 0.25 and 0.5 do. With
        // one pulse per bar, each whole pulse counts as a bar line.
        const bool onBarLine = std::fmod(position, m_pulsesPerBar) == 0;
        if (word == "|") {
            if (!onBarLine)
                throw std::logic_error("a bar has the wrong length in: " + std::string(melody));
            continue;
        }
        const auto note = parse(word);
        if (!note.rest)
            sound(start + position * m_pulse, player, note, onBarLine ? 1 : note.pulses < 1 ? 0.62 : 0.8);
        position += note.pulses;
    }
    return start + position * m_pulse;
}

void Ensemble::sound(Seconds start, const Player& player, const Note& note, double accent)
{
    const Seconds length = note.pulses * m_pulse;
    // The grace note comes before the beat, so the main note stays on time. It is left out where
    // it would start before time zero.
    if (note.grace && start >= graceLength)
        strike(start - graceLength, player, note.step + 1, graceLength, 0.4 * accent);
    strike(start, player, note.step, length, accent);
    if (!note.tremolo)
        return;
    // It swells and sinks, the returning stroke is the lighter, and it stops in time to let the note breathe.
    const int strokes = static_cast<int>(0.8 * length / tremoloStroke);
    // Starts at 2 to let the main stroke sound first. A note of 1 s has int(0.8 / 0.078) = 10
    // strokes, so eight follow, and the last is held for the remaining 0.298 s.
    for (int i = 2; i < strokes; ++i) {
        const double swell = 0.16 + 0.16 * std::sin(std::numbers::pi * i / strokes);
        const Seconds held = i + 1 < strokes ? tremoloStroke : length - i * tremoloStroke;
        strike(start + i * tremoloStroke, player, note.step, held, accent * swell * (i % 2 ? 0.8 : 1));
    }
}

void Ensemble::strike(Seconds start, const Player& player, int step, Seconds length, double level)
{
    const auto wave = pluck(player.strings, pitchOf(step + degreeCount * player.octave), length, m_take++);
    // Random values from -1 to 1 make the stroke 0 to 8 ms late, not early.
    const Seconds lateness = timingSpread * (1 + m_hand.next());
    m_sound.add(start + lateness, wave, level * player.level * (1 + levelSpread * m_hand.next()), player.pan);
}

void Ensemble::drum(Seconds start, std::string_view pattern, double level)
{
    constexpr int fingers = 4;
    for (const char stroke : pattern) {
        const double force = level * (1 + levelSpread * m_hand.next());
        if (stroke == 'T')
            m_sound.add(start, tombakTom(), force);
        else if (stroke == 'B' || stroke == 'b')
            m_sound.add(start, tombakBak(m_take++), force * (stroke == 'B' ? 0.55 : 0.27), 0.2);
        else if (stroke == 'D')
            m_sound.add(start, daf(), force);
        else if (stroke == 'j')
            m_sound.add(start, dafRings(m_take++), 0.13 * force, -0.35);
        // Four finger strokes share the pulse and grow from 0.16 to 0.28 of the force.
        for (int i = 0; stroke == 'r' && i < fingers; ++i)
            m_sound.add(start + i * m_pulse / fingers, tombakFinger(m_take++), force * (0.16 + 0.04 * i), -0.15);
        start += m_pulse;
    }
}

} // namespace sounds
