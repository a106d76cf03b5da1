// The audio output on SDL2_mixer. Its calls block, so the plug-in makes them from its own thread.
#include "hostview/plugins/audio/audio_mixer.h"
#include "hostview/plugins/audio/backend/sound_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <optional>
#include <span>

namespace {

constexpr int sampleRate = 44100;
constexpr int channelCount = 2;
constexpr int bufferFrames = 1024;
constexpr int fadeInMs = 350;
constexpr int fadeOutMs = 150;

int mixerVolume(double volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Opened as a stream, so that the content decides the format and not the name.
SDL_RWops* openFile(const QString& file)
{
    return SDL_RWFromFile(qUtf8Printable(file), "rb");
}

// However many voices pile up, the mix is turned down before it reaches the top, and what the turn-down leaves over
// is rounded off: a hard or a saturated clip would flatten the waveform and crackle.
class PeakLimiter {
public:
    static void process(void* limiter, Uint8* stream, int size)
    {
        static_cast<PeakLimiter*>(limiter)->process(std::span(reinterpret_cast<float*>(stream), size / sizeof(float)));
    }

private:
    // The loudest the mix may be before it is rounded off; below it, nothing changes.
    static constexpr float ceiling = 0.95F;
    static constexpr float knee = 0.75F;
    static constexpr float room = 0.23F;
    // The share of the remaining turn-down given back in each buffer, so that the music comes back over a third of a
    // second instead of pumping.
    static constexpr float recovery = 0.07F;

    void process(std::span<float> samples)
    {
        float peak = 0;
        for (const float sample : samples)
            peak = std::max(peak, std::abs(sample));
        // A buffer is known whole before it is played, so a rise is met at once; a fall is followed gently.
        const float wanted = peak > ceiling ? ceiling / peak : 1.0F;
        const float target = std::min(wanted, m_gain + (1 - m_gain) * recovery);
        const float step = (target - m_gain) / float(std::max<std::size_t>(1, samples.size()));
        float gain = target < m_gain ? target : m_gain;
        for (float& sample : samples) {
            if (target > m_gain)
                gain += step;
            sample *= gain;
            if (const float excess = std::abs(sample) - knee; excess > 0)
                sample = std::copysign(knee + room * std::tanh(excess / room), sample);
        }
        m_gain = target;
    }

    float m_gain = 1;
};

class SdlMixerOutput final : public AudioMixer {
public:
    SdlMixerOutput()
    {
        // SDL would otherwise swallow the signals that end the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Veltoran Hokm");
        quietenSoundSystem();
    }

    ~SdlMixerOutput() override
    {
        Mix_HaltMusic();
        m_music.reset();
        m_effects.clear();
        if (m_open)
            Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    // Opens the device unless it is open; false when it cannot be had.
    bool wake()
    {
        if (m_open)
            return true;
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, channelCount, bufferFrames, nullptr, 0) != 0)
            return false;
        Mix_SetPostMix(&PeakLimiter::process, &m_limiter);
        m_open = true;
        return true;
    }

    // The device's format never changes, so the effects decoded for it stay good across its rests.
    void prepareEffect(const QString& file) override
    {
        if (wake())
            effect(file);
    }

    void playEffect(Voice voice, const QString& file, double volume) override
    {
        auto* sound = wake() ? effect(file) : nullptr;
        if (!sound)
            return;
        if (voice >= voiceCount())
            Mix_AllocateChannels(voice + 1);
        Mix_Volume(voice, mixerVolume(volume));
        Mix_PlayChannel(voice, sound, 0);
    }

    void stopEffect(Voice voice) override
    {
        if (m_open && voice < voiceCount())
            Mix_HaltChannel(voice);
    }

    void playMusic(const QString& file, double volume) override
    {
        if (!wake())
            return;
        const auto restedAt = std::exchange(m_restedAt, std::nullopt);
        if (file != m_musicFile)
            startMusic(file, 0);
        else if (restedAt)
            startMusic(file, *restedAt);
        Mix_VolumeMusic(mixerVolume(volume));
        Mix_ResumeMusic();
    }

    void pauseMusic() override
    {
        if (m_open)
            Mix_PauseMusic();
    }

    void stopMusic() override
    {
        m_musicFile.clear();
        m_restedAt.reset();
        if (m_open)
            Mix_FadeOutMusic(fadeOutMs);
    }

    Sounding rest() override
    {
        if (!m_open)
            return Sounding::nothing;
        constexpr int everyVoice = -1;
        if (Mix_Playing(everyVoice) > 0 || Mix_FadingMusic() == MIX_FADING_OUT)
            return Sounding::ending;
        // Paused music counts as playing.
        const bool paused = Mix_PlayingMusic() && Mix_PausedMusic();
        if (Mix_PlayingMusic() && !paused)
            return Sounding::music;
        if (paused)
            m_restedAt = std::max(0.0, Mix_GetMusicPosition(m_music.get()));
        // The music is opened again with the device, since its decoder was made for the device that closes.
        Mix_HaltMusic();
        m_music.reset();
        Mix_CloseAudio();
        m_open = false;
        return Sounding::nothing;
    }

private:
    template <auto release>
    using Deleter = decltype([](auto* resource) { release(resource); });

    static int voiceCount() { return Mix_AllocateChannels(-1); }

    // A file that fails to load is tried again the next time.
    Mix_Chunk* effect(const QString& file)
    {
        auto& sound = m_effects[file];
        if (!sound)
            sound.reset(Mix_LoadWAV_RW(openFile(file), SDL_TRUE));
        return sound.get();
    }

    // Fades in from the position, in seconds, so that music taken up again mid-phrase does not click.
    void startMusic(const QString& file, double position)
    {
        constexpr int forever = -1;
        Mix_HaltMusic();
        m_music.reset(Mix_LoadMUS_RW(openFile(file), SDL_TRUE));
        const bool started = m_music && Mix_FadeInMusicPos(m_music.get(), forever, fadeInMs, position) == 0;
        m_musicFile = started ? file : QString();
    }

    bool m_open = false;
    // Used by the mixer's own thread, between opening and closing the device.
    PeakLimiter m_limiter;
    std::map<QString, std::unique_ptr<Mix_Chunk, Deleter<Mix_FreeChunk>>> m_effects;
    std::unique_ptr<Mix_Music, Deleter<Mix_FreeMusic>> m_music;
    QString m_musicFile;
    // Where the paused music was when the device rested.
    std::optional<double> m_restedAt;
};

} // namespace

// Null when no device can be had: the game then runs silent.
extern "C" Q_DECL_EXPORT AudioMixer* hostview_backend_create()
{
    auto mixer = std::make_unique<SdlMixerOutput>();
    return mixer->wake() ? mixer.release() : nullptr;
}
