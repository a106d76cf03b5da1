#include "services/audio/sfx_player.h"

#include "core/data/assets.h"
#include "core/process_wide.h"
#include "services/audio/app_lifecycle_audio.h"
#include "services/audio/sound_effects_service.h"

namespace {

// Long enough for two plays to be heard as two.
constexpr auto burstSpacing = 80ms;

struct Players {
    std::vector<SfxPlayer*> all;
    AudioOutput::Voice nextVoice = 0;
};

Players& players()
{
    return processWide<Players>();
}

} // namespace

SfxPlayer::SfxPlayer(const QString& asset, double volume)
    : m_asset("assets/" + asset)
    , m_volume(volume)
    , m_voice(players().nextVoice++)
{
    players().all.push_back(this);
}

SfxPlayer::~SfxPlayer()
{
    std::erase(players().all, this);
}

bool SfxPlayer::canPlay()
{
    return SoundEffectsService::enabled().value() && !AppLifecycleAudio::suspended().value();
}

void SfxPlayer::stopAll()
{
    for (auto* player : players().all)
        player->stop();
}

void SfxPlayer::prepare() const
{
    auto* output = Platform::find<AudioOutput>();
    if (const auto file = Assets::resolve(m_asset); file && output)
        output->prepareEffect(*file);
}

void SfxPlayer::play(std::optional<double> volume)
{
    if (!canPlay() || m_waitingVolume)
        return;
    m_waitingVolume = volume.value_or(m_volume);
    if (!m_burst.isActive())
        playWaiting();
}

void SfxPlayer::playWaiting()
{
    if (!m_waitingVolume)
        return;
    replay(std::exchange(m_waitingVolume, std::nullopt));
    m_burst.start(burstSpacing, [this] { playWaiting(); });
}

void SfxPlayer::replay(std::optional<double> volume)
{
    auto* output = Platform::find<AudioOutput>();
    const auto file = Assets::resolve(m_asset);
    if (!canPlay() || !output || !file)
        return;
    m_started = true;
    output->playEffect(m_voice, *file, volume.value_or(m_volume));
}

void SfxPlayer::stop()
{
    m_waitingVolume.reset();
    if (std::exchange(m_started, false))
        Platform::find<AudioOutput>()->stopEffect(m_voice);
}

SfxPlayerPool::SfxPlayerPool(int size, const QString& asset, double volume)
{
    for (int i = 0; i < size; ++i)
        m_players.emplace_back(asset, volume);
}

void SfxPlayerPool::prepare() const
{
    m_players.front().prepare();
}

void SfxPlayerPool::play(std::optional<double> volume)
{
    m_players[m_cursor++ % m_players.size()].play(volume);
}

void SfxPlayerPool::stopAll()
{
    for (auto& player : m_players)
        player.stop();
}
