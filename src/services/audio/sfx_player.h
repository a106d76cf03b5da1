// One sound effect on a voice of its own, and a pool of them for sounds whose repeats overlap.
#pragma once

#include "core/async/timer.h"
#include "core/platform/audio_output.h"

#include <deque>

// Silent while effects are switched off or the window is hidden.
class SfxPlayer {
public:
    // `asset` is relative to "assets/".
    explicit SfxPlayer(const QString& asset, double volume = 1);
    ~SfxPlayer();

    static bool canPlay();
    static void stopAll();

    void prepare() const;
    // Of a burst of calls the first sounds now and the second just after it; the others are dropped.
    void play(std::optional<double> volume = {});
    // Starts from the beginning now.
    void replay(std::optional<double> volume = {});
    void stop();

private:
    void playWaiting();

    QString m_asset;
    double m_volume;
    AudioOutput::Voice m_voice;
    bool m_started = false;
    Timer m_burst;
    std::optional<double> m_waitingVolume;
};

class SfxPlayerPool {
public:
    SfxPlayerPool(int size, const QString& asset, double volume);

    void prepare() const;
    void play(std::optional<double> volume = {});
    void stopAll();

private:
    std::deque<SfxPlayer> m_players;
    std::size_t m_cursor = 0;
};
