// The sound effects: cards on felt, coins, and short phrases on the instruments of the music.
#include "catalogue.h"
#include "ensemble.h"

#include <cmath>

namespace sounds {
namespace {

using enum Strings;

constexpr Hertz tonic = Ensemble::tonic;
// A pure fifth above the tonic: 293.66 * 3 / 2 = 440.49 Hz.
constexpr Hertz fifth = tonic * 3 / 2;

// Takes the sound by value, so passing ensemble.sound() copies the mix and leaves the ensemble's
// own untouched. It comes last in an effect, so that the room applies to the whole mix.
Stereo inRoom(Stereo sound, Seconds ring = 0.9)
{
    sound.addRoom(ring, 0.11);
    return sound;
}

// Layers a bright rustle, a lower and longer one, and a knock, with the last two kept in
// proportion to `level`. The same `take` gives both rustles the same noise seed.
void addCardLanding(Stereo& sound, Seconds time, double level, unsigned take = 0)
{
    sound.add(time, rustle({2300, 1200, 0.0008, 0.06, 0.6, take}), level);
    sound.add(time, rustle({520, 300, 0.001, 0.08, 0.8, take}), 0.6 * level);
    sound.add(time, woodBlock(165, 0.1), 0.4 * level);
}

// Coins that fall one on another while their pitch moves by `octaves`.
void addCoins(Stereo& sound, Seconds start, int count, Seconds span, double octaves)
{
    Noise chance(count);
    for (int i = 0; i < count; ++i) {
        // Runs from 0 to just under 1. A count of zero skips the loop, so nothing is divided by
        // it.
        const double progress = double(i) / count;
        // The sweep is centred on 2500 Hz, and a negative `octaves` makes it fall. For the six
        // coins of coinsSpent, at -0.6 octaves, it goes from about 3080 Hz to 2180 Hz before the
        // random part.
        const Hertz pitch = 2500 * std::exp2(octaves * (progress - 0.5) + 0.12 * chance.next());
        // A random value of -1 puts the coin exactly on its slot, and 1 puts it 0.6 slots late,
        // which keeps the rhythm uneven.
        const Seconds time = start + span * (i + 0.3 * (1 + chance.next())) / count;
        sound.add(time, coin(pitch), 0.5 - 0.25 * progress, 0.5 * chance.next());
    }
}

Stereo click()
{
    Stereo sound;
    sound.add(0, woodBlock(2 * fifth, 0.07));
    sound.add(0, rustle({3200, 2200, 0.0004, 0.012}), 0.25);
    return sound;
}

Stereo cardPlayed()
{
    Stereo sound;
    sound.add(0, rustle({1500, 2600, 0.018, 0.02}), 0.18);
    addCardLanding(sound, 0.018, 1);
    return inRoom(sound, 0.2);
}

Stereo cardDealt()
{
    Stereo sound;
    sound.add(0, rustle({1900, 4200, 0.035, 0.08, 0.9}), 0.8);
    addCardLanding(sound, 0.045, 0.4);
    return sound;
}

Stereo cardsCollected()
{
    Stereo sound;
    // The card number serves as the take, so the four swishes differ, while the pan moves from 0.4
    // to -0.35.
    for (unsigned card = 0; card < 4; ++card)
        sound.add(0.045 * card, rustle({3300, 1400, 0.06, 0.16, 0.8, card}), 0.6, 0.4 - 0.25 * card);
    addCardLanding(sound, 0.27, 0.45);
    return inRoom(sound, 0.2);
}

Stereo cardsEnter()
{
    Stereo sound;
    for (unsigned card = 0; card < 4; ++card) {
        // Spreads the four cards evenly, at -0.45, -0.15, 0.15 and 0.45.
        const double pan = 0.3 * card - 0.45;
        sound.add(0.1 * card, rustle({900, 3000 + 400.0 * card, 0.09, 0.2, 1.1, card}), 0.7, pan);
        // Climbs from the tonic to its octave in equal steps of about 98 Hz. The divisor must stay
        // a floating-point number, or the first three cards would share one pitch.
        sound.add(0.1 * card + 0.12, woodBlock(tonic * (1 + card / 3.0), 0.1), 0.2, pan);
    }
    return inRoom(sound, 0.4);
}

// Everything meets on the fifth pulse: the high 1' of the santur, the entry of the barbat and the
// D of the drum fall at 4 * 0.085 = 0.34 s, where the bell is placed by hand. A new pulse length
// needs a new bell time.
Stereo hakemCrowned()
{
    Ensemble ensemble(mahur, 0.085);
    ensemble.play(0, {santur, 0, 0.7, -0.2}, "5, 1 3 5 1'~:7");
    ensemble.play(0, {barbat, -1, 0.6}, "-:4 1:10");
    ensemble.drum(0, "rr..D", 0.7);
    ensemble.sound().add(0.34, bell(4 * tonic, 1.3), 0.25, 0.3);
    return inRoom(ensemble.sound());
}

// The bell's 0.14 s is two pulses of 0.07 s, the moment at which the tar reaches its long 5 and
// the drum its T.
Stereo trumpRevealed()
{
    Ensemble ensemble(mahur, 0.07);
    ensemble.sound().add(0, rustle({700, 4200, 0.2, 0.15, 1.5}), 0.2);
    ensemble.play(0, {tar, 0, 0.8, -0.2}, "1 4 5:10");
    ensemble.drum(0, "..T", 0.6);
    ensemble.sound().add(0.14, bell(2 * fifth, 1.1), 0.35, 0.3);
    return inRoom(ensemble.sound());
}

// The pulse is only 14 ms, so the two tar notes, one pulse apart, sound like a strum. They need
// separate calls because one melody plays its notes in turn, and these must ring together.
Stereo trumpSlam()
{
    Ensemble ensemble(chahargah, 0.014);
    addCardLanding(ensemble.sound(), 0, 0.9);
    ensemble.drum(0, "D", 0.9);
    ensemble.play(0, {tar, 0, 0.55}, "1,:30");
    ensemble.play(0, {tar, 0, 0.55}, "- 5,:30");
    return inRoom(ensemble.sound(), 0.6);
}

Stereo trumpOverTrump()
{
    Ensemble ensemble(chahargah, 0.12);
    addCardLanding(ensemble.sound(), 0, 0.8);
    ensemble.drum(0, "TDj", 0.9);
    ensemble.play(0, {tar, 0, 0.7, -0.2}, "6, 1:4");
    ensemble.play(0, {santur, 1, 0.45, 0.2}, "6, 1");
    return inRoom(ensemble.sound(), 0.7);
}

// The accents line up by pulse: the first 1' falls with B on pulse 3, and the last with T and the
// second barbat note on pulse 6.
Stereo handWon()
{
    Ensemble ensemble(mahur, 0.1);
    ensemble.play(0, {santur, 0, 0.8, 0.15}, "1 3 5 1':2 5 1'");
    ensemble.play(0, {barbat, -1, 0.5}, "1:6 1:6");
    ensemble.drum(0, "T..B..T", 0.45);
    return inRoom(ensemble.sound());
}

Stereo handLost()
{
    Ensemble ensemble(shur, 0.17);
    ensemble.play(0, {setar}, "4 3 2 1:5");
    ensemble.play(0, {barbat, -1, 0.5}, "-:3 1:5");
    return inRoom(ensemble.sound());
}

// The tar's 1 lands with the drum's T after two pulses. The santur's 5 starts there too, but lasts
// a quarter pulse, about 28 ms, and so leads into 1'.
Stereo playBegins()
{
    Ensemble ensemble(mahur, 0.11);
    ensemble.drum(0, "rrT", 0.8);
    ensemble.play(0, {tar, 0, 0.7, -0.2}, "- 5, 1:6");
    ensemble.play(0, {santur, 0, 0.5, 0.25}, "-:2 5:0.25 1'");
    return inRoom(ensemble.sound());
}

// Two bells that rise by a fourth, from 881 Hz to 1175 Hz.
Stereo yourTurn()
{
    Stereo sound;
    sound.add(0, bell(2 * fifth, 0.45), 0.7, -0.1);
    sound.add(0.12, bell(4 * tonic, 0.8), 0.8, 0.1);
    return inRoom(sound, 0.6);
}

Stereo coinsSpent()
{
    Stereo sound;
    addCoins(sound, 0, 6, 0.36, -0.6);
    sound.add(0.38, woodBlock(190, 0.12), 0.3);
    return inRoom(sound, 0.4);
}

Stereo coinsAdded()
{
    Stereo sound;
    addCoins(sound, 0, 13, 0.7, 0.6);
    sound.add(0.68, bell(4 * tonic, 0.7), 0.3);
    return inRoom(sound, 0.5);
}

Stereo rewardClaimed()
{
    Ensemble ensemble(mahur, 0.075);
    ensemble.play(0, {santur, 1, 0.55}, "1 3 5 1'");
    addCoins(ensemble.sound(), 0.15, 9, 0.5, 0.4);
    return inRoom(ensemble.sound(), 0.6);
}

Stereo playerJoined()
{
    Stereo sound;
    sound.add(0, woodBlock(fifth, 0.12), 0.7);
    sound.add(0.07, bell(2 * tonic, 0.5), 0.8);
    return inRoom(sound, 0.4);
}

// One beat for each number of the 3-2-1 on screen.
Stereo countdown()
{
    // The strokes fall at 0, 0.9 and 1.8 s; the last one rises from 440 Hz to 587 Hz to mark the
    // end.
    constexpr Seconds beat = 0.9;
    Stereo sound;
    for (int number = 0; number < 3; ++number) {
        sound.add(number * beat, bell(number < 2 ? fifth : 2 * tonic, 0.6), 0.7);
        sound.add(number * beat, woodBlock(2 * fifth, 0.06), 0.4);
        sound.add(number * beat, tombakTom(), 0.3);
    }
    return inRoom(sound, 0.5);
}

// All parts arrive together on pulse 12, which is 1.5 s: the tremolos of santur and tar, the low
// barbat note, the drum's D and the bell. Changing a length before that point in one part means
// changing the others, and a new pulse means moving the bell.
Stereo matchWon()
{
    Ensemble ensemble(mahur, 0.125);
    ensemble.play(0, {santur, 0, 0.8, -0.25}, "5, 1 3 5:2 3 5:2 6 5 6 7 1'~:8");
    ensemble.play(0, {tar, 0, 0.55, 0.3}, "-:3 1:3 3:2 4:2 5:2 3~:8");
    ensemble.play(0, {barbat, -1, 0.6}, "1:3 1:5 4,:2 5,:2 1:10");
    ensemble.drum(0, "T.bT.bB.TbrrD.j.j", 0.55);
    ensemble.sound().add(1.5, bell(4 * tonic, 1.6), 0.25, 0.2);
    return inRoom(ensemble.sound(), 1.3);
}

// The final 1 of both players and the only drum stroke share pulse 8, at 1.68 s.
Stereo matchLost()
{
    Ensemble ensemble(shur, 0.21);
    ensemble.play(0, {setar, 0, 1, -0.15}, "5:2 4 3 4^ 3 2:2 1:6");
    ensemble.play(0, {barbat, -1, 0.55}, "1:4 7,:4 1:7");
    ensemble.drum(0, "........T", 0.3);
    return inRoom(ensemble.sound(), 1.3);
}

struct Effect {
    const char* file;
    Stereo (*perform)();
    // Of its loudest tenth of a second, in dB. What is heard most often, or is shrill, is kept softest.
    double loudness;
};

constexpr auto allEffects = std::to_array<Effect>({
    {"click.wav", click, -27},
    {"card_entrance.mp3", cardsEnter, -27},
    {"music/slapping_a_card_onto_the_table.mp3", cardPlayed, -24},
    {"music/the_sound_of_dealing_cards.mp3", cardDealt, -26},
    {"music/collecting_the_cards.mp3", cardsCollected, -26},
    {"music/when_change_or_set_hakem.mp3", hakemCrowned, -19},
    {"music/upon_the_selection_of_the_ruling.mp3", trumpRevealed, -19},
    {"music/the_sound_of_calling_the_trump_in_the_game.mp3", trumpSlam, -18},
    {"music/the_sound_of_calling_the_trump_in_the_game_type_2.mp3", trumpOverTrump, -18},
    {"music/win_a_round_cards.mp3", handWon, -19},
    {"music/losse_a_round_cards.mp3", handLost, -21},
    {"music/start_game_after_sending_all_cards.mp3", playBegins, -19},
    {"music/its_your_turn.mp3", yourTurn, -22},
    {"music/the_sound_of_coins_being_deducted_when_entering_the_game.mp3", coinsSpent, -25},
    {"music/the_sound_of_coins_increasing_during_a_purchase_and_being_added.mp3", coinsAdded, -24},
    {"music/the_sound_of_claiming_free_coins.mp3", rewardClaimed, -22},
    {"music/user_joined_in_room_exclusive_and_period_game.mp3", playerJoined, -22},
    {"music/timer_countdown.mp3", countdown, -21},
    {"music/vin_game.mp3", matchWon, -18},
    {"music/losse_game.mp3", matchLost, -20},
});

// The levels inside an effect only balance its layers against each other; its final loudness comes
// from the table. Silence is trimmed before the level is set.
Stereo master(const Effect& effect)
{
    // Leaves room for a second effect and the music. MP3 encoding lifts a peak by up to a few tenths of a dB, so the
    // files aim a little lower to stay below -7 dB when decoded.
    constexpr double ceiling = -7.4;
    auto sound = effect.perform();
    sound.trimSilence();
    sound.matchLevel(0.1, effect.loudness, ceiling);
    return sound;
}

} // namespace

std::vector<Recording> effects()
{
    std::vector<Recording> recordings;
    // Nothing is synthesised until `perform` is called. The captured reference outlives this
    // function because it refers to an element of allEffects, which has static storage; a copy
    // local to the loop would leave it dangling.
    for (const auto& effect : allEffects)
        recordings.push_back({effect.file, [&effect] { return master(effect); }});
    return recordings;
}

} // namespace sounds
