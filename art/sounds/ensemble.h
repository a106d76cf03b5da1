// Players who read melodies and drum patterns written as text.
#pragma once

#include "instruments.h"

#include <array>
#include <string_view>

namespace sounds {

// The seven degrees of a Persian mode in cents above its tonic. The values near 150 and 850 are its quarter tones.
using Mode = std::array<double, 7>;

inline constexpr Mode shur{0, 145, 294, 498, 702, 792, 996};
inline constexpr Mode mahur{0, 204, 400, 498, 702, 906, 1100};
inline constexpr Mode homayun{0, 145, 390, 498, 702, 792, 996};
inline constexpr Mode esfahan{0, 204, 298, 498, 702, 850, 1080};
inline constexpr Mode chahargah{0, 140, 390, 498, 702, 842, 1092};
inline constexpr Mode nava{0, 204, 294, 498, 702, 850, 996};

struct Player {
    Strings strings;
    int octave = 0;
    double level = 1;
    double pan = 0;
};

class Ensemble {
public:
    // Every piece has D as its tonic, so that the effects are in tune with whatever music is playing.
    static constexpr Hertz tonic = 293.66;

    Ensemble(const Mode& mode, Seconds pulse, int pulsesPerBar = 1);

    Seconds barLength() const { return m_pulse * m_pulsesPerBar; }
    Stereo& sound() { return m_sound; }

    // A melody is words between spaces: a degree from 1 to 7 or "-" for a rest, then any of ' (an octave up),
    // , (an octave down), ^ (touch the degree above first), ~ (tremolo), and last ":" with a length in pulses other
    // than one. A "|" must fall on a bar line. Gives the time at which the melody ends.
    Seconds play(Seconds start, const Player& player, std::string_view melody);
    // One letter a pulse. On the tombak T is the centre, B and b the rim and r a roll; on the daf D is the skin and j
    // the rings; "." is a rest.
    void drum(Seconds start, std::string_view pattern, double level);

private:
    struct Note;

    static Note parse(std::string_view word);
    Hertz pitchOf(int step) const;
    void sound(Seconds start, const Player& player, const Note& note, double accent);
    void strike(Seconds start, const Player& player, int step, Seconds length, double level);

    Mode m_mode;
    Seconds m_pulse;
    int m_pulsesPerBar;
    Noise m_hand{1};
    unsigned m_take = 0;
    Stereo m_sound;
};

} // namespace sounds
