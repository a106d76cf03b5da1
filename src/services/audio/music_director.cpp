#include "services/audio/music_director.h"

#include "core/async/owner.h"
#include "core/async/timer.h"
#include "core/data/assets.h"
#include "core/platform/audio_output.h"
#include "core/process_wide.h"
#include "services/audio/app_lifecycle_audio.h"
#include "services/audio/audio_service.h"
#include "services/audio/hokm_music_service.h"
#include "services/focus/game_focus_service.h"

namespace {

constexpr std::array<const char*, HokmMusicService::trackCount> matchTracks{
    "mobtadi_game.mp3", "advanced_game.mp3", "bi_raghib_game.mp3", "veltorane_hokm_game.mp3"};
constexpr double matchVolume = 0.18;
constexpr double lobbyShareOfMenuVolume = 0.75;
constexpr double lowestLobbyVolume = 0.2;
constexpr auto returnDelay = 400ms;

struct Music {
    QString name;
    double volume;
};

std::optional<Music> wantedMusic()
{
    if (const auto track = HokmMusicService::audibleTrack().value())
        return Music{matchTracks.at(*track), matchVolume};
    if (!AudioService::backgroundMusicEnabled().value())
        return std::nullopt;
    const double menuVolume = AudioService::backgroundMusicVolume().value();
    if (GameFocusService::phase().value() == GameFocusPhase::matching)
        return Music{"lobby_matching_users.mp3", std::max(menuVolume * lobbyShareOfMenuVolume, lowestLobbyVolume)};
    if (!GameFocusService::isActive() && AudioService::menuMusicDue().value())
        return Music{"menu.mp3", menuVolume};
    return std::nullopt;
}

class Director : public Owner {
public:
    Director()
    {
        const auto update = [this] { scheduleUpdate(); };
        watch(AudioService::backgroundMusicEnabled(), update);
        watch(AudioService::backgroundMusicVolume(), update);
        watch(AudioService::menuMusicDue(), update);
        watch(HokmMusicService::audibleTrack(), update);
        watch(GameFocusService::phase(), [this] {
            AudioService::restoreMenuMusic();
            scheduleUpdate();
        });
        watch(AppLifecycleAudio::suspended(),
              [this](bool suspended) { m_update.start(suspended ? 0ms : returnDelay, [this] { apply(); }); });
    }

private:
    // Changes that come together are heard as one.
    void scheduleUpdate()
    {
        if (!m_update.isActive())
            m_update.start(0ms, [this] { apply(); });
    }

    void apply()
    {
        const auto music = wantedMusic();
        const auto file = music ? Assets::resolve("assets/sounds/music/" + music->name) : std::nullopt;
        // Asking for the output opens the device, which silence has no need of.
        auto* output = file || m_sounding ? Platform::find<AudioOutput>() : nullptr;
        if (!output)
            return;
        m_sounding = file.has_value();
        if (!file)
            output->stopMusic();
        else if (AppLifecycleAudio::suspended().value())
            output->pauseMusic();
        else
            output->playMusic(*file, music->volume);
    }

    Timer m_update;
    bool m_sounding = false;
};

} // namespace

void MusicDirector::start()
{
    processWide<Director>();
}
