// The audio output on SDL2_mixer. Its calls block, so the plug-in makes them from its own thread.
#include "core/platform/audio_output.h"
#include "hostview/plugins/audio/backend/sound_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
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

class SdlMixerOutput final : public AudioOutput {
public:
    ~SdlMixerOutput() override
    {
        Mix_HaltMusic();
        m_music.reset();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    bool openDevice()
    {
        // SDL would otherwise swallow the signals that end the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Veltoran Hokm");
        quietenSoundSystem();
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, channelCount, bufferFrames, nullptr, 0) != 0)
            return false;
        Mix_SetPostMix(&PeakLimiter::process, &m_limiter);
        return true;
    }

    void prepareEffect(const QString& file) override { effect(file); }

    void playEffect(Voice voice, const QString& file, double volume) override
    {
        auto* sound = effect(file);
        if (!sound)
            return;
        if (voice >= voiceCount())
            Mix_AllocateChannels(voice + 1);
        Mix_Volume(voice, mixerVolume(volume));
        Mix_PlayChannel(voice, sound, 0);
    }

    void stopEffect(Voice voice) override
    {
        if (voice < voiceCount())
            Mix_HaltChannel(voice);
    }

    void playMusic(const QString& file, double volume) override
    {
        if (file != m_musicFile)
            startMusic(file);
        Mix_VolumeMusic(mixerVolume(volume));
        Mix_ResumeMusic();
    }

    void pauseMusic() override { Mix_PauseMusic(); }

    void stopMusic() override
    {
        m_musicFile.clear();
        Mix_FadeOutMusic(fadeOutMs);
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

    void startMusic(const QString& file)
    {
        constexpr int forever = -1;
        Mix_HaltMusic();
        m_music.reset(Mix_LoadMUS_RW(openFile(file), SDL_TRUE));
        const bool started = m_music && Mix_FadeInMusic(m_music.get(), forever, fadeInMs) == 0;
        m_musicFile = started ? file : QString();
    }

    // Used by the mixer's own thread, between opening and closing the device.
    PeakLimiter m_limiter;
    std::map<QString, std::unique_ptr<Mix_Chunk, Deleter<Mix_FreeChunk>>> m_effects;
    std::unique_ptr<Mix_Music, Deleter<Mix_FreeMusic>> m_music;
    QString m_musicFile;
};

} // namespace

extern "C" Q_DECL_EXPORT AudioOutput* hostview_backend_create()
{
    auto output = std::make_unique<SdlMixerOutput>();
    return output->openDevice() ? output.release() : nullptr;
}
