#include "core/data/assets.h"
#include "core/platform/audio_output.h"
#include "plugins/plugin_host.h"
#include "support/test_environment.h"

#include <QDeadlineTimer>
#include <QFileInfo>

#include <algorithm>

namespace {

QString sound(const QString& name)
{
    return Assets::resolve("assets/sounds/" + name).value();
}

// The mixer plays into a file in place of a device.
class AudioPlugin : public testing::Test {
protected:
    void SetUp() override
    {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", m_recording.toLocal8Bit());
        qputenv("SDL_DISKAUDIODELAY", "4");
    }

    AudioOutput& output() { return *m_host.channels.find<AudioOutput>(); }

    // The highest sample of the next half second. A device that wakes from a rest records anew.
    float recordPeak()
    {
        constexpr qint64 span = 44100 * sizeof(float);
        const qint64 start = QFileInfo::exists(m_recording) ? QFileInfo(m_recording).size() : 0;
        EXPECT_TRUE(spinUntil([&] { return QFileInfo(m_recording).size() >= start + span; }));
        QFile file(m_recording);
        file.open(QIODevice::ReadOnly);
        file.seek(start);
        const auto bytes = file.readAll();
        float peak = 0;
        for (const float sample : std::span(reinterpret_cast<const float*>(bytes.data()), bytes.size() / sizeof(float)))
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    bool becomesAudible()
    {
        return spinUntil([this] { return recordPeak() > 0.01; });
    }

    bool fallsSilent()
    {
        return spinUntil([this] { return recordPeak() == 0; });
    }

    // Whether the device closes within the time, and records nothing more: an open one writes a buffer every few
    // milliseconds. Its recording is then put away, so that the next sound is looked for in the one it starts.
    bool restsWithin(std::chrono::milliseconds limit)
    {
        constexpr auto still = 300ms;
        const QDeadlineTimer deadline(limit);
        qint64 size = -1;
        QDeadlineTimer unchanged;
        spinUntil([&] {
            if (const auto now = QFileInfo(m_recording).size(); now != size) {
                size = now;
                unchanged.setRemainingTime(still);
            }
            return unchanged.hasExpired() || deadline.hasExpired();
        });
        return unchanged.hasExpired() && QFile::remove(m_recording);
    }

    // Whether the recording that a device woken from its rest starts holds a sound.
    bool heardAnew()
    {
        return spinUntil([this] {
            QFile file(m_recording);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const auto bytes = file.readAll();
            const std::span samples(reinterpret_cast<const float*>(bytes.data()), bytes.size() / sizeof(float));
            return std::ranges::any_of(samples, [](float sample) { return std::abs(sample) > 0.01; });
        });
    }

private:
    QString m_recording = testDataFolder() + "/mixer.raw";
    PluginHost m_host{hostview_audio_register};
};

TEST_F(AudioPlugin, EffectsSoundOverMusicWithoutClipping)
{
    const auto slam = sound("music/the_sound_of_calling_the_trump_in_the_game.mp3");
    output().prepareEffect(slam);
    output().playMusic(sound("music/menu.mp3"), 1);
    ASSERT_TRUE(becomesAudible());

    // Far more than any moment of a match asks for. Rounding off alone would flatten these peaks near the top.
    float peak = 0;
    EXPECT_TRUE(spinUntil([&] {
        for (int voice = 0; voice < 12; ++voice)
            output().playEffect(voice, slam, 1);
        peak = recordPeak();
        return peak > 0.8;
    }));
    EXPECT_LT(peak, 0.92);
    EXPECT_TRUE(spinUntil([this] { return recordPeak() < 0.6; }));
    EXPECT_TRUE(becomesAudible()) << "the music goes on";
}

TEST_F(AudioPlugin, MusicPausesResumesAndStops)
{
    const auto menu = sound("music/menu.mp3");
    output().playMusic(menu, 0.4);
    ASSERT_TRUE(becomesAudible());
    output().pauseMusic();
    EXPECT_TRUE(fallsSilent());
    output().playMusic(menu, 0.4);
    EXPECT_TRUE(becomesAudible());
    output().stopMusic();
    EXPECT_TRUE(fallsSilent());
}

TEST_F(AudioPlugin, TheDeviceRestsWhileNothingSoundsAndWakesForTheNextSound)
{
    const auto click = sound("click.wav");
    const auto menu = sound("music/menu.mp3");
    output().playEffect(0, click, 1);
    ASSERT_TRUE(heardAnew());
    EXPECT_TRUE(restsWithin(5s)) << "once the effect has died away";
    output().playEffect(3, click, 1);
    EXPECT_TRUE(heardAnew()) << "the effects decoded before a rest still sound";

    ASSERT_TRUE(restsWithin(5s));
    output().playMusic(menu, 0.4);
    EXPECT_TRUE(heardAnew());
    EXPECT_FALSE(restsWithin(4s)) << "while the music plays";
    output().pauseMusic();
    EXPECT_TRUE(restsWithin(5s)) << "with the music paused";
    output().playMusic(menu, 0.4);
    EXPECT_TRUE(heardAnew()) << "the music carries on";
    output().stopMusic();
    EXPECT_TRUE(restsWithin(5s)) << "once the music has faded out";
}

TEST_F(AudioPlugin, DamagedAndMissingFilesAreSilence)
{
    for (const auto& file : {Assets::resolve("config/backend.json").value(), QString("/nowhere.mp3")}) {
        output().playMusic(file, 1);
        output().playEffect(0, file, 1);
    }
    output().stopEffect(40);
    EXPECT_EQ(recordPeak(), 0);
    output().playMusic(sound("music/menu.mp3"), 1);
    EXPECT_TRUE(becomesAudible());
}

TEST_F(AudioPlugin, WithoutADeviceEveryCallIsHarmless)
{
    qputenv("SDL_AUDIODRIVER", "none");
    output().playMusic(sound("music/menu.mp3"), 1);
    output().playEffect(0, sound("click.wav"), 1);
    output().stopMusic();
}

} // namespace
