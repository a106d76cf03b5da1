// The six loops. Each has three tunes of eight bars, which rise through the mode and come down to its tonic again.
#include "catalogue.h"
#include "ensemble.h"

namespace sounds {
namespace {

using enum Strings;

// playSection lays drums over this many bars and perform moves on by the same number, so a tune
// string with more or fewer bars would overlap the next section or leave a gap. Keep it even: bass
// and drone phrases last two bars and start on every second one.
constexpr int barsPerTune = 8;

// A colon gives a note's length in pulses, and a note without one counts as a single pulse. Each
// bar must add up to pulsesPerBar: the first bar of menu, 1:2 2 3:2 2, makes 2 + 1 + 2 + 1 = 6.
// Rhythm and fill hold one character per pulse instead. The views point at string literals, so
// nothing here owns memory.
struct Piece {
    const char* file;
    Mode mode;
    Seconds pulse;
    int pulsesPerBar;
    Player lead;
    // Its pan has the opposite sign to the lead's in every piece below, which keeps the two lines
    // apart when they sound together.
    Player answer;
    std::array<std::string_view, 3> tunes;
    // Two bars each, repeated under the tunes.
    std::string_view bass;
    // Each bar opens with a rest of two or three pulses, which leaves the downbeat to the bass.
    std::string_view drone;
    // One bar each; the fill closes every fourth.
    std::string_view rhythm;
    std::string_view fill;
};

// Fractions must even out within the bar, as in 1':1.5 7:0.5 6 5:2 4, which is 1.5 + 0.5 + 1 + 2 +
// 1 = 6.
constexpr Piece menu{
    .file = "music/menu.mp3",
    .mode = esfahan,
    .pulse = 0.3,
    .pulsesPerBar = 6,
    .lead = {santur, 0, 0.9, -0.2},
    .answer = {setar, 0, 0.9, 0.3},
    .tunes = {"1:2 2 3:2 2 | 3^ 2 1 2~:3 | 7,:2 1 2:2 3 | 2^ 1 7, 1~:3 | "
              "3:2 4 5:2 4 | 4^ 3 2 3~:3 | 2:2 3 2^ 1 7, | 1~:4 -:2 |",
              "5:2 5 5^ 4 5 | 6:2 5 4~:3 | 4:2 5 4^ 3 2 | 3:1.5 4:0.5 3 2~:3 | "
              "2 3 4 5:2 4 | 3^ 2 1 2:2 3 | 1:2 7, 6,:2 7, | 1~:4 -:2 |",
              "5:2 1' 1'~:3 | 7 1' 2' 1'^ 7 6 | 5:2 6 7:2 6 | 6^ 5 4 5~:3 | "
              "1':1.5 7:0.5 6 5:2 4 | 5:1.5 4:0.5 3 2:2 1 | 2 3 4 3^ 2 7, | 1~:4 -:2 |"},
    .bass = "1:6 | 5,:3 1:3 |",
    .drone = "-:2 5, 1:3 | -:2 5, 1:2 5, |",
    .rhythm = "T..b.b",
    .fill = "T.bBrr",
};

// The shortest pulse of the six: five passes of eight bars are 240 pulses of 0.19 s, a loop of
// 45.6 s.
constexpr Piece lobby{
    .file = "music/lobby_matching_users.mp3",
    .mode = chahargah,
    .pulse = 0.19,
    .pulsesPerBar = 6,
    .lead = {santur, 0, 0.85, 0.2},
    .answer = {tar, 0, 0.9, -0.3},
    .tunes = {"6,:2 1 1:3 | 1 5, 1 1 5, 1 | 6,:2 1 2^:2 1 | 1 5, 1 1 5, 1 | "
              "3:2 4 3^ 2 1 | 2 5, 2 2 5, 2 | 3 2 1 7, 6, 7, | 1~:6 |",
              "3:2 4 5:3 | 5 1 5 5 1 5 | 6^:2 5 4 3 4 | 5 1 5 5 1 5 | "
              "4 5 4 3 4 3 | 2 3 2 1 2 1 | 7, 1 2 6,:2 7, | 1~:6 |",
              "6:2 1' 1':3 | 1' 5 1' 1' 5 1' | 2'^ 1' 7 6 7 6 | 5~:6 | "
              "6 5 4 5 4 3 | 4 3 2 3 2 1 | 6,:2 1 2^:2 7, | 1~:6 |"},
    .bass = "1:3 1:2 5, | 1:3 5,:3 |",
    .drone = "-:3 1:3 | -:3 5,:3 |",
    .rhythm = "T.bB.b",
    .fill = "TbbBrr",
};

// The lead is a setar, like the drone that playSection adds. Only level and place tell them apart:
// the lead at -0.2, the drone at 0.4.
constexpr Piece beginner{
    .file = "music/mobtadi_game.mp3",
    .mode = mahur,
    .pulse = 0.28,
    .pulsesPerBar = 6,
    .lead = {setar, 0, 1, -0.2},
    .answer = {santur, 0, 0.7, 0.3},
    .tunes = {"5,:2 1 1:2 2 | 3^:2 2 1:3 | 2:2 3 4^ 3 2 | 3~:5 - | "
              "3 4 5 4:2 3 | 2 3 4 3:2 2 | 1:1.5 2:0.5 1 7, 6, 7, | 1~:4 -:2 |",
              "5:2 5 6^:2 5 | 4 3 4 5~:3 | 4:2 4 5^:2 4 | 3 2 3 4~:3 | "
              "3:2 3 4^ 3 2 | 2:2 2 3^ 2 1 | 6, 7, 1 2:2 7, | 1~:4 -:2 |",
              "5 6 7 1':3 | 1'^ 7 6 5:3 | 6:1.5 1':0.5 6 5:2 4 | 5~:5 - | "
              "6 5 4 3:2 5 | 4 3 2 1:2 3 | 2:2 5, 2^ 1 7, | 1~:4 -:2 |"},
    .bass = "1:3 5,:3 | 1:6 |",
    .drone = "-:3 5,:2 1 | -:3 5,:3 |",
    .rhythm = "T.bb..",
    .fill = "T.bb.r",
};

// Eight pulses to the bar, so rhythm and fill are eight characters long.
constexpr Piece professional{
    .file = "music/advanced_game.mp3",
    .mode = shur,
    .pulse = 0.26,
    .pulsesPerBar = 8,
    .lead = {tar, 0, 1, 0.2},
    .answer = {santur, 0, 0.65, -0.3},
    .tunes = {"7,:2 1 2 3:2 2^ 1 | 2:1.5 1:0.5 7, 2 1~:4 | 1 2 3 4 4^:2 3 2 | 3:1.5 2:0.5 1 3 2~:4 | "
              "4:2 3 4 5^:2 4 3 | 4 3 2 3 2^ 1 7,:2 | 7, 1 2 3 2^:2 7, 2 | 1~:6 -:2 |",
              "4:2 4 3 4:2 5:2 | 6^ 5 4 3 4~:4 | 5:2 6 5 4:2 5 4 | 3^ 2 3 4 3~:4 | "
              "4 5 4 3 3 4 3 2 | 2 3 2 1 7,:2 1:2 | 3:1.5 2:0.5 2 1 2^:2 7,:2 | 1~:6 -:2 |",
              "5:2 7:2 1'~:4 | 2'^ 1' 7 1' 7:2 6 5 | 6:2 7 6 5^:2 4:2 | 5~:6 -:2 | "
              "7 6 5 4 6 5 4 3 | 5 4 3 2 4:2 3:2 | 2 3 4 3 2^:2 7, 2 | 1~:6 -:2 |"},
    .bass = "1:3 1:3 7,:2 | 1:4 4,:2 5,:2 |",
    .drone = "-:2 5,:4 1:2 | -:2 5,:2 1:4 |",
    .rhythm = "T..bT.B.",
    .fill = "T.bbT.rr",
};

// Seven pulses fall into 3 + 2 + 2: the bass moves as 1:3 1:2 5,:2, and the drum strokes of
// T..B.b. land on pulses 0, 3 and 5. A changed pattern should keep to that grouping, or the parts
// pull against each other.
constexpr Piece unrivaled{
    .file = "music/bi_raghib_game.mp3",
    .mode = homayun,
    .pulse = 0.25,
    .pulsesPerBar = 7,
    .lead = {santur, 0, 0.85, -0.25},
    .answer = {tar, 0, 0.95, 0.25},
    .tunes = {"6,:2 7, 1:2 2:2 | 2~:3 1:2 7,:2 | 1:2 2 3:2 4:2 | 3^ 2 1 2~:4 | "
              "4:2 3 4:2 5:2 | 4^ 3 2 3:2 2:2 | 1 2 1 7,:2 2:2 | 1~:5 -:2 |",
              "4:2 4 4^ 3 4:2 | 5:2 6 5~:4 | 6 5 4 5:2 4 3 | 4~:5 -:2 | "
              "3 4 5 4:2 3:2 | 2 3 4 3:2 2:2 | 3^ 2 1 7,:2 2:2 | 1~:5 -:2 |",
              "5:2 6 7:2 1':2 | 1'~:3 7:2 6:2 | 7^ 6 5 6:2 5 4 | 5~:5 -:2 | "
              "6:2 5 4:2 5 4 | 3:2 4 3^ 2 1:2 | 2:2 3 2:2 7,:2 | 1~:5 -:2 |"},
    .bass = "1:3 1:2 5,:2 | 1:3 4,:4 |",
    .drone = "-:3 1:2 5,:2 | -:3 1:4 |",
    .rhythm = "T..B.b.",
    .fill = "T.bB.rr",
};

// The drum strings use D and j here, where the other pieces use T and b.
constexpr Piece royal{
    .file = "music/veltorane_hokm_game.mp3",
    .mode = nava,
    .pulse = 0.29,
    .pulsesPerBar = 8,
    .lead = {tar, 0, 1, -0.2},
    .answer = {santur, 0, 0.7, 0.3},
    .tunes = {"1:3 2 3^:2 2 1 | 7,:2 6, 7, 1~:4 | 1:2 3:2 4:3 3 | 3^ 2 1 3 2~:4 | "
              "5:3 4 4^:2 3 2 | 3:2 4 3 2^:2 1:2 | 6,:2 7, 1 2^:2 7,:2 | 1~:6 -:2 |",
              "1:2 5:2 5~:4 | 6^:2 5 4 5:4 | 7:3 6 5:2 4:2 | 5^ 4 3 5 4~:4 | "
              "3:2 4 5 4:2 3:2 | 2:2 3 4 3:2 2:2 | 1:1.5 2:0.5 1 7, 6,:2 7,:2 | 1~:6 -:2 |",
              "5:2 7:2 1'~:4 | 2':2 3'^ 2' 1':4 | 1':3 7 6:2 7 6 | 5~:6 -:2 | "
              "1' 7 6 5 7 6 5 4 | 5:2 4 3 4^:2 3 2 | 3:2 2 1 6,:2 7,:2 | 1~:6 -:2 |"},
    .bass = "1:6 5,:2 | 1:4 7,:2 5,:2 |",
    .drone = "-:2 5, 1:3 5,:2 | -:2 5, 1:5 |",
    .rhythm = "D..jD.j.",
    .fill = "D.jjD.rr",
};

// How one pass through a tune is scored. Levels of zero are tacet.
struct Section {
    // An index into Piece::tunes, checked by at() when the section is played.
    std::size_t tune;
    double lead;
    double answer;
    double drums;
};

// The lead states two tunes, the other player answers, both climb together, and it thins out towards the start.
constexpr auto form = std::to_array<Section>({
    {.tune = 0, .lead = 0.9, .answer = 0, .drums = 0.22},
    {.tune = 1, .lead = 1, .answer = 0, .drums = 0.4},
    {.tune = 0, .lead = 0, .answer = 1, .drums = 0.4},
    {.tune = 2, .lead = 0.85, .answer = 0.5, .drums = 0.48},
    {.tune = 1, .lead = 0, .answer = 0.9, .drums = 0.3},
});

void playSection(Ensemble& ensemble, Seconds start, const Piece& piece, const Section& section)
{
    // The player is taken by value, so scaling its level and shifting its octave leaves the
    // constant piece untouched for later sections.
    const auto playTune = [&](Player player, double level, int octave) {
        player.level *= level;
        player.octave += octave;
        if (level > 0)
            ensemble.play(start, player, piece.tunes.at(section.tune));
    };
    playTune(piece.lead, section.lead, 0);
    // When both play the same tune, the answer drops an octave to stay clear of the lead. In the
    // fourth section of menu it sounds at 0.9 * 0.5 = 0.45, one octave down; alone, it keeps its
    // own octave.
    playTune(piece.answer, section.answer, section.lead > 0 ? -1 : 0);

    for (int bar = 0; bar < barsPerTune; ++bar) {
        const Seconds time = start + bar * ensemble.barLength();
        // Bars 3 and 7, counted from zero, take the fill.
        ensemble.drum(time, bar % 4 == 3 ? piece.fill : piece.rhythm, section.drums);
        if (bar % 2 == 0) {
            ensemble.play(time, {barbat, -1, 0.42}, piece.bass);
            // Twice the lead's pan on the other side: a lead at -0.25 puts the drone at 0.5. Pans
            // run from -1 to 1, so a lead beyond 0.5 either way would push it out of range.
            ensemble.play(time, {setar, 0, 0.2, -2 * piece.lead.pan}, piece.drone);
        }
    }
}

Stereo perform(const Piece& piece)
{
    // The loop joins just before the first beat, where it is quietest.
    constexpr Seconds upbeat = 0.03;
    Ensemble ensemble(piece.mode, piece.pulse, piece.pulsesPerBar);
    Seconds length = 0;
    for (const auto& section : form) {
        // The upbeat shifts every section alike but is not part of the length, so the last notes
        // end slightly past the loop point and are folded back.
        playSection(ensemble, upbeat + length, piece, section);
        length += barsPerTune * ensemble.barLength();
    }
    auto& sound = ensemble.sound();
    // The order matters. The room lengthens the sound, folding lays that tail over the beginning,
    // and only then is the level final, since folding adds samples together. With the whole loop
    // as its span, matchLevel measures the average over the loop, not a loud passage.
    sound.addRoom(2.1, 0.16);
    sound.foldIntoLoop(length);
    sound.matchLevel(length, -20, -2);
    return sound;
}

} // namespace

std::vector<Recording> music()
{
    std::vector<Recording> recordings;
    // The lambdas keep pointers to pieces with static storage, so they stay valid after this
    // returns. Each call builds its own Ensemble, and main starts them on separate threads.
    for (const auto* piece : {&menu, &lobby, &beginner, &professional, &unrivaled, &royal})
        recordings.push_back({piece->file, [piece] { return perform(*piece); }});
    return recordings;
}

} // namespace sounds
