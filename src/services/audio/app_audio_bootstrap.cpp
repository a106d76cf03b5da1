/*
 * Brings up the audio services in a fixed order, and separately prepares the click sound once the
 * screen has had a frame and a further 500 ms.
 */
#include "services/audio/app_audio_bootstrap.h"

#include "core/async/frames.h"
#include "core/async/waiting.h"
#include "services/audio/app_lifecycle_audio.h"
#include "services/audio/audio_service.h"
#include "services/audio/hokm_music_service.h"
#include "services/audio/music_director.h"
#include "services/audio/one_shot_sounds.h"
#include "services/audio/sound_effects_service.h"

void AppAudioBootstrap::init()
{
    // Comes before HokmMusicService, which watches the menu music setting and should find the
    // stored value already loaded.
    AudioService::init();
    SoundEffectsService::init();
    HokmMusicService::init();
    AppLifecycleAudio::init();
    MusicDirector::start();
}

Task<> AppAudioBootstrap::scheduleWarmUp()
{
    constexpr auto delay = 500ms;
    co_await Frames::next();
    co_await sleepFor(delay);
    ClickSoundService::warmUp();
}
