/*
 * Carries settings both ways between the server and the services that own them. A chosen() event
 * of one of those services leads to pushToServer(), which sends a full snapshot from
 * localSettings(). In the other direction, applyFromServer() hands each value to its service and
 * then remembers the whole object, while pushIfIncomplete() answers gaps in the server's copy with
 * a push.
 */
#include "services/account/user_settings_repository.h"

#include "core/process_wide.h"
#include "services/audio/audio_service.h"
#include "services/audio/hokm_music_service.h"
#include "services/audio/sound_effects_service.h"
#include "services/auth/auth_repository.h"
#include "services/backend/rpc.h"
#include "services/locale/locale_service.h"

namespace UserSettingsRepository {
namespace {

// Written after the values are handed out and compared on the next call. Sign-out clears it, so
// that equal settings arriving for the next session are applied again.
struct State : Owner {
    Json lastApplied;
};

State& state()
{
    return processWide<State>();
}

// The keys must stay the same as the ones applyFromServer() reads.
QJsonObject localSettings()
{
    return {
        {"locale", languageCodes.nameOf(currentLanguage())},
        {"background_music_enabled", AudioService::backgroundMusicEnabled().value()},
        {"background_music_volume", AudioService::backgroundMusicVolume().value()},
        {"sound_effects_enabled", SoundEffectsService::enabled().value()},
        {"game_sound_enabled", HokmMusicService::enabled().value()},
        {"game_music_track", HokmMusicService::selectedTrack().value()},
        {"game_music_tracks", HokmMusicService::tracksByLevelForSync()},
    };
}

} // namespace

void mirrorLocalChanges()
{
    // AudioService and HokmMusicService do not raise chosen() from their applyFromServer(), so
    // values from the server are not sent straight back.
    for (const auto* chosen : {&LocaleService::chosen(), &AudioService::chosen(), &SoundEffectsService::chosen(),
                               &HokmMusicService::chosen()})
        state().watch(*chosen, pushToServer);
}

Task<> pushToServer()
{
    // The snapshot is taken after the wait for a session, so it holds the values of that later
    // moment. Without a session nothing is sent.
    if (co_await AuthRepository::ensureSession())
        co_await Rpc::send("player_settings_update", localSettings());
}

void applyFromServer(const Json& settings)
{
    if (settings.valueOr(QJsonObject()).isEmpty() || settings == state().lastApplied)
        return;
    LocaleService::applyFromServer(settings["locale"].raw().toString());
    AudioService::applyFromServer(settings["background_music_enabled"].ifType<bool>(),
                                  settings["background_music_volume"].ifType<double>());
    SoundEffectsService::applyFromServer(settings["sound_effects_enabled"].ifType<bool>());
    HokmMusicService::applyFromServer(settings["game_music_track"], settings["game_music_tracks"],
                                      settings["game_sound_enabled"].ifType<bool>());
    state().lastApplied = settings;
}

void pushIfIncomplete(const Json& settings)
{
    // A missing volume or track does not cause a push by itself, but a push sends those too.
    const bool complete = languageCodes.parse(settings["locale"].raw().toString())
        && settings["background_music_enabled"].raw().isBool() && settings["sound_effects_enabled"].raw().isBool();
    if (!complete)
        pushToServer();
}

void resetForSignOut()
{
    state().lastApplied = {};
}

} // namespace UserSettingsRepository
