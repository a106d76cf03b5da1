// Stand-ins for the native plug-ins, which record what they are asked.
#pragma once

#include "core/async/clock.h"
#include "core/platform/audio_output.h"
#include "core/platform/connectivity.h"
#include "core/platform/local_notifications.h"
#include "core/platform/sharing.h"
#include "core/platform/url_opener.h"
#include "core/platform/video_decoder.h"
#include "core/platform/wake_lock.h"
#include "core/platform/window_manager.h"

// Puts a double on its channel and gives it back for inspection.
template <class Double>
Double& installDouble()
{
    Platform::channels().provide<Double>([] { return std::make_unique<Double>(); });
    return *Platform::find<Double>();
}

struct FakeWindow final : WindowManager {
    // Does nothing until a listener is set, so that enterFullScreen can call it at any time.
    std::function<void()> listener = [] {};
    // When false, a request is still counted and the listener still called, but fullScreen ends up
    // false.
    bool grantsFullScreen = true;
    bool fails = false;
    bool fullScreen = false;
    int fullScreenRequests = 0;
    bool destroyed = false;
    bool shown = false;

    void setListener(std::function<void()> next) override { listener = std::move(next); }

    void lockSize() override
    {
        if (fails)
            throw std::runtime_error("no window manager");
    }

    bool isFullScreen() const override { return fullScreen; }
    void showAndFocus() override { shown = true; }
    void destroy() override { destroyed = true; }

    void enterFullScreen() override
    {
        ++fullScreenRequests;
        // Set before the listener runs, so that a listener which asks isFullScreen gets the new
        // answer.
        fullScreen = grantsFullScreen;
        listener();
    }
};

struct FakeWakeLock final : WakeLock {
    bool fails = false;
    int requests = 0;

    void keepDisplayOn() override
    {
        // Counted before the throw, so that failed requests show up too.
        ++requests;
        if (fails)
            throw std::runtime_error("no wake lock");
    }
};

struct FakeUrlOpener final : UrlOpener {
    QList<QUrl> opened;

    bool open(const QUrl& url) override
    {
        opened << url;
        return true;
    }
};

struct FakeSharing final : Sharing {
    QString shared;

    void shareText(const QString& text) override { shared = text; }
};

struct FakeConnectivity final : Connectivity {
    std::function<void()> listener = [] {};
    // Writing this directly changes the answer silently; setOffline also tells the listener.
    bool offline = false;
    QStringList interfaces;

    bool isOffline() const override { return offline; }
    void setListener(std::function<void()> next) override { listener = std::move(next); }
    bool hasVpnConnection() const override { return false; }
    QStringList interfaceNames() const override { return interfaces; }

    void setOffline(bool next)
    {
        offline = next;
        listener();
    }
};

struct FakeNotifications final : LocalNotifications {
    // Holds one notification at most: scheduling another replaces it, and cancelling empties it.
    std::optional<ScheduledNotification> scheduled;
    bool refuses = false;

    void cancel() override { scheduled.reset(); }

    bool schedule(const ScheduledNotification& notification) override
    {
        // A refusal leaves an earlier notification in place.
        if (!refuses)
            scheduled = notification;
        return !refuses;
    }
};

// Sounds are recorded by their file's name, without its folder.
struct FakeAudio final : AudioOutput {
    struct Effect {
        QString name;
        Voice voice;
        double volume;
        // The clock's reading when the effect was played, from which the gap between two sounds
        // can be checked.
        Milliseconds time;
    };

    QStringList prepared;
    QList<Effect> effects;
    QList<Voice> stopped;
    // Empty while there is none.
    QString music;
    double musicVolume = 0;
    bool musicPaused = false;
    // Every piece that was started from its beginning.
    QStringList musicStarts;

    // "sounds/deal.ogg" becomes "deal.ogg", and a name without a folder stays as it is.
    static QString nameOf(const QString& file) { return file.section('/', -1); }

    void prepareEffect(const QString& file) override { prepared << nameOf(file); }
    void stopEffect(Voice voice) override { stopped << voice; }
    void pauseMusic() override { musicPaused = true; }
    // Forgetting the name makes the next playMusic count as a start, even of the same piece.
    // pauseMusic keeps it, so that the same piece then resumes without a new entry in musicStarts.
    void stopMusic() override { music.clear(); }

    void playEffect(Voice voice, const QString& file, double volume) override
    {
        effects << Effect{nameOf(file), voice, volume, Clock::elapsed()};
    }

    void playMusic(const QString& file, double volume) override
    {
        // The exchange gives back the old name and stores the new one, so music already names the
        // new piece when it is appended. Playing "a.ogg", "a.ogg", "b.ogg" records two starts,
        // while volume and pause are updated by all three calls.
        if (std::exchange(music, nameOf(file)) != nameOf(file))
            musicStarts << music;
        musicVolume = volume;
        musicPaused = false;
    }
};

// Every file is a video of `duration` that plays on the clock, unless `fails` is set.
struct FakeVideoDecoder final : VideoDecoder {
    Milliseconds duration = 5s;
    // Read when the video's first timer fires, not in open, so it can still be set in between.
    bool fails = false;
    QImage frame;
    // Files whose video then fails are listed as well.
    QStringList opened;
    bool muted = false;

    // The video keeps references to this decoder and to the listener, so both must outlive it.
    std::unique_ptr<Video> open(const QString& file, VideoListener& listener) override;
};
