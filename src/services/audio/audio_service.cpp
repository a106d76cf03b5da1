/*
 * Holds the menu music's switch and volume, mirrored in the preferences, and works out whether the
 * music is due. Changes by the player raise chosen(); changes from the server go through the same
 * storing helpers without it. Separately, the splash, the home screen and restoreMenuMusic() move
 * two flags, held and started, from which publishDue() derives menuMusicDue().
 */
#include "services/audio/audio_service.h"

#include "core/async/timer.h"
#include "core/data/preferences.h"
#include "core/process_wide.h"

namespace AudioService {
namespace {

const PreferenceKey<bool> enabledKey{"background_music_enabled"};
const PreferenceKey<double> volumeKey{"background_music_volume"};
const PreferenceKey<bool> migratedKey{"background_music_volume_migrated_40"};

constexpr double defaultVolume = 0.4;
// The defaults of older versions, which devices and the server may still hold.
constexpr double formerQuietDefault = 0.1;
constexpr double formerLoudDefault = 0.6;
constexpr auto homeDelay = 400ms;

struct State {
    Observable<bool> enabled{true};
    Observable<double> volume{defaultVolume};
    Event<> chosen;
    // Due means started and not held. Call publishDue() after changing either flag, or listeners
    // keep the old answer.
    bool held = false;
    bool started = false;
    Observable<bool> due;
    Timer homeStart;
};

State& state()
{
    return processWide<State>();
}

bool soundAlike(double one, double other)
{
    return std::abs(one - other) <= 0.001;
}

void publishDue()
{
    state().due.set(state().started && !state().held);
}

void storeVolume(double volume)
{
    // Stores the clamped value, so that the preference and the live volume agree: 1.3 is kept as
    // 1.0.
    state().volume.set(std::clamp(volume, 0.0, 1.0));
    Preferences::set(volumeKey, state().volume.value());
}

// Returns whether anything changed, which lets the setter stay quiet on a repeated value.
// Switching on also marks the music as started, unless the splash holds it.
bool switchTo(bool enabled)
{
    if (enabled == state().enabled.value())
        return false;
    state().enabled.set(enabled);
    Preferences::set(enabledKey, enabled);
    if (enabled)
        restoreMenuMusic();
    return true;
}

} // namespace

void init()
{
    state().enabled.set(Preferences::get(enabledKey).value_or(true));
    const double stored = Preferences::get(volumeKey).value_or(defaultVolume);
    // Former defaults are replaced once per device: a stored 0.1 or 0.6 becomes 0.4. After that
    // the mark is set, and a stored 0.1 is taken as the player's own choice.
    if (Preferences::get(migratedKey).value_or(false))
        return state().volume.set(std::clamp(stored, 0.0, 1.0));
    storeVolume(stored == formerQuietDefault || stored == formerLoudDefault ? defaultVolume : stored);
    Preferences::set(migratedKey, true);
}

const Observable<bool>& backgroundMusicEnabled()
{
    return state().enabled;
}

const Observable<double>& backgroundMusicVolume()
{
    return state().volume;
}

void setBackgroundMusicEnabled(bool enabled)
{
    if (switchTo(enabled))
        state().chosen.notify();
}

void setBackgroundMusicVolume(double volume)
{
    storeVolume(volume);
    state().chosen.notify();
}

void applyFromServer(std::optional<bool> enabled, std::optional<double> volume)
{
    if (enabled)
        switchTo(*enabled);
    const double current = state().volume.value();
    // The server's 0.1 is ignored in any case, its 0.6 only while the volume here is about 0.4. So
    // 0.6 leaves 0.4 alone but replaces 0.8. An absent volume matches neither and is dropped
    // below.
    const bool outdated =
        volume == formerQuietDefault || (volume == formerLoudDefault && soundAlike(current, defaultVolume));
    if (volume && !outdated && !soundAlike(*volume, current))
        storeVolume(*volume);
}

void resetForSignOut()
{
    // Resets the live values and leaves the preferences as they are. It does not raise chosen(),
    // so the defaults are not announced as a choice of the player.
    state().volume.set(defaultVolume);
    state().enabled.set(true);
    restoreMenuMusic();
}

const Event<>& chosen()
{
    return state().chosen;
}

void holdMenuMusicForSplash()
{
    state().held = true;
    // Forgets an earlier start and stops a pending one, so releasing the hold is not enough to
    // bring the music back; a new start is needed as well.
    state().started = false;
    state().homeStart.stop();
    publishDue();
}

void releaseSplashMenuMusicHold()
{
    state().held = false;
    publishDue();
}

void startBackgroundMusicOnHome()
{
    // The start may come due during a hold. It is then remembered in started, and the music
    // becomes due on release.
    state().homeStart.start(homeDelay, [] {
        state().started = true;
        publishDue();
    });
}

void restoreMenuMusic()
{
    // During a hold this adds no start, but it does not erase one that is already recorded.
    state().started |= !state().held;
    publishDue();
}

const Observable<bool>& menuMusicDue()
{
    return state().due;
}

} // namespace AudioService
