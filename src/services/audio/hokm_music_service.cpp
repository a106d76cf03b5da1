/*
 * Decides which track a match plays and whether it is heard. Choices, server values, the active
 * level and the session track all change the shared state, and publish() then derives
 * selectedTrack and audibleTrack from it. It must therefore run after the changes it should
 * reflect. Choices per level live in the preferences and are checked against the VIP rule when
 * they are used, while the session track and the pick of this match last until the table is left.
 */
#include "services/audio/hokm_music_service.h"

#include "core/async/owner.h"
#include "core/data/preferences.h"
#include "core/process_wide.h"
#include "services/audio/audio_service.h"
#include "services/focus/game_focus_service.h"
#include "services/vip/vip_subscription_service.h"

#include <QJsonDocument>
#include <QRandomGenerator>

namespace HokmMusicService {
namespace {

const PreferenceKey<bool> enabledKey{"game_sound_enabled"};
const PreferenceKey<int> lastTrackKey{"game_music_track"};
const PreferenceKey<QString> summaryKey{"game_music_tracks"};

struct State : Owner {
    Observable<bool> enabled{true};
    Observable<int> selectedTrack;
    Observable<std::optional<GameplayLevelId>> activeLevel;
    Observable<std::optional<int>> audibleTrack;
    Event<> chosen;
    std::optional<int> sessionTrack;
    // Lets a match sound although the menu music is off. Set by selectTrack() at the table, and
    // cleared when the player leaves or switches the menu music off.
    bool pickedThisMatch = false;
};

State& state()
{
    return processWide<State>();
}

PreferenceKey<int> trackKey(GameplayLevelId level)
{
    return {"game_music_track_" + gameplayLevelNames.nameOf(level)};
}

// Clamps before the cast, since converting a double that int cannot hold is undefined. 9 becomes
// 3, and 2.7 becomes 2.
int clamped(double track)
{
    return static_cast<int>(std::clamp(track, 0.0, trackCount - 1.0));
}

GameplayLevelId currentLevel()
{
    return state().activeLevel.value().value_or(GameplayLevelId::beginner);
}

bool isAtTable()
{
    return GameFocusService::isPlaying() || GameFocusService::phase().value() == GameFocusPhase::lobby;
}

// Takes the level's stored track, else the last one chosen anywhere, else the default. Without
// VIP, a stored 3 on a level whose default is 1 gives 1; the stored 3 stays and counts again once
// VIP is active.
int resolvedTrack(GameplayLevelId level)
{
    const int fallback = Preferences::get(lastTrackKey).value_or(defaultTrackFor(level));
    const int track = clamped(Preferences::get(trackKey(level)).value_or(fallback));
    return canSelectTrack(track, level) ? track : defaultTrackFor(level);
}

void publish()
{
    // A session track outranks the level's. With neither, selectedTrack keeps its value.
    if (state().sessionTrack)
        state().selectedTrack.set(*state().sessionTrack);
    else if (const auto level = state().activeLevel.value())
        state().selectedTrack.set(resolvedTrack(*level));

    // Switching the menu music off silences matches too, unless the player then picks a track.
    const bool wanted = state().pickedThisMatch || AudioService::backgroundMusicEnabled().value();
    const bool audible = isAtTable() && state().enabled.value() && wanted;
    state().audibleTrack.set(audible ? std::optional(state().selectedTrack.value()) : std::nullopt);
}

void storeTrack(GameplayLevelId level, int track)
{
    // Must be written before the loop, which rebuilds the summary from the stored keys. Levels
    // without a stored track are left out of it.
    Preferences::set(trackKey(level), track);
    QJsonObject summary;
    for (const auto each : allGameplayLevelIds) {
        if (const auto stored = Preferences::get(trackKey(each)))
            summary[gameplayLevelNames.nameOf(each)] = clamped(*stored);
    }
    Preferences::set(summaryKey, QJsonDocument(summary).toJson(QJsonDocument::Compact));
}

void storeSelection(int track)
{
    state().selectedTrack.set(track);
    Preferences::set(lastTrackKey, track);
}

void storeEnabled(bool enabled)
{
    state().enabled.set(enabled);
    Preferences::set(enabledKey, enabled);
}

void endSession()
{
    state().sessionTrack.reset();
    state().pickedThisMatch = false;
    publish();
}

} // namespace

void init()
{
    state().enabled.set(Preferences::get(enabledKey).value_or(true));
    state().selectedTrack.set(clamped(Preferences::get(lastTrackKey).value_or(0)));
    // Moving between lobby and play keeps the session; any other phase ends it.
    state().watch(GameFocusService::phase(), [] { isAtTable() ? publish() : endSession(); });
    state().watch(AudioService::backgroundMusicEnabled(), [](bool menuMusic) {
        // Switching the menu music off drops the pick, so the match falls silent until the player
        // picks again. Switching it on leaves the pick as it was.
        state().pickedThisMatch &= menuMusic;
        publish();
    });
}

const Observable<bool>& enabled()
{
    return state().enabled;
}

const Observable<int>& selectedTrack()
{
    return state().selectedTrack;
}

const Observable<std::optional<GameplayLevelId>>& activeLevelId()
{
    return state().activeLevel;
}

int defaultTrackFor(GameplayLevelId level)
{
    // A level numbered above 3 shares the last track.
    return clamped(static_cast<int>(level));
}

bool canSelectTrack(int track, std::optional<GameplayLevelId> level)
{
    return VipSubscriptionService::isActive() || clamped(track) == defaultTrackFor(level.value_or(currentLevel()));
}

bool selectTrack(int track)
{
    track = clamped(track);
    if (!canSelectTrack(track))
        return false;
    // Set even when the track stays the same, so that picking the current track again makes a
    // silenced match audible. Nothing is stored or sent in that case.
    state().pickedThisMatch = isAtTable();
    const bool differs = track != state().selectedTrack.value();
    if (differs) {
        storeSelection(track);
        // Must precede publish(), which reads the level's track back from the preferences and
        // would otherwise restore the old one. A session track still wins there.
        storeTrack(currentLevel(), track);
    }
    publish();
    if (differs)
        state().chosen.notify();
    return true;
}

void setEnabled(bool enabled)
{
    if (enabled == state().enabled.value())
        return;
    storeEnabled(enabled);
    publish();
    state().chosen.notify();
}

void setActiveLevel(GameplayLevelId level)
{
    state().activeLevel.set(level);
    publish();
}

void setSessionTrack(int track)
{
    state().sessionTrack = clamped(track);
    publish();
}

void setRandomSessionTrack()
{
    setSessionTrack(QRandomGenerator::global()->bounded(trackCount));
}

void applyFromServer(const Json& track, const Json& tracksByLevel, std::optional<bool> enabled)
{
    for (const auto level : allGameplayLevelIds) {
        // Stored without the VIP check, because resolvedTrack() makes it on use. Levels that the
        // server leaves out keep their local track.
        if (const auto ofLevel = tracksByLevel[gameplayLevelNames.nameOf(level)].ifType<double>())
            storeTrack(level, clamped(*ofLevel));
    }
    if (enabled)
        storeEnabled(*enabled);
    const auto last = track.ifType<double>();
    // While a level is active, its own track decides, so the server's last track is ignored.
    if (last && !state().activeLevel.value() && clamped(*last) != state().selectedTrack.value())
        storeSelection(clamped(*last));
    publish();
}

QJsonObject tracksByLevelForSync()
{
    QJsonObject tracks;
    for (const auto level : allGameplayLevelIds) {
        // Unlike the stored summary, this names every level, with the default where nothing is
        // stored.
        const int track = Preferences::get(trackKey(level)).value_or(defaultTrackFor(level));
        tracks[gameplayLevelNames.nameOf(level)] = clamped(track);
    }
    return tracks;
}

void resetForSignOut()
{
    state().enabled.set(true);
    state().selectedTrack.set(0);
    state().activeLevel.set(std::nullopt);
    // Comes last because it publishes: with the level already cleared, the track stays at 0 and is
    // not resolved from the preferences, which this reset leaves alone.
    endSession();
}

const Event<>& chosen()
{
    return state().chosen;
}

const Observable<std::optional<int>>& audibleTrack()
{
    return state().audibleTrack;
}

} // namespace HokmMusicService
