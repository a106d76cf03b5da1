// The first screen: it plays the day's video, if there is one, and leads on once the client has started.
#pragma once

#include "core/async/timer.h"
#include "core/async/waiting.h"
#include "widgets/model/screen_view_model.h"

class SplashViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    // Empty when the asset folder has none.
    Q_PROPERTY(QString video READ video CONSTANT)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    // Played to its end: a video that failed leaves the bar where it was.
    Q_PROPERTY(bool videoPlayedOut READ videoPlayedOut NOTIFY changed)
    Q_PROPERTY(bool blocked READ blocked NOTIFY changed)
    // Waiting for the start-up to end: the video plays on, but its progress is no longer shown.
    Q_PROPERTY(bool finishing READ finishing NOTIFY changed)
    // The tip, or why the player may not enter.
    Q_PROPERTY(QString caption READ caption NOTIFY changed)

public:
    explicit SplashViewModel(Task<> localReady);

    QString video() const { return m_video; }
    bool playing() const { return m_videoStage == VideoStage::ready && !blocked(); }
    bool videoEnded() const { return m_videoStage == VideoStage::ended || m_videoStage == VideoStage::failed; }
    bool videoPlayedOut() const { return m_videoStage == VideoStage::ended; }
    bool blocked() const { return m_blockMessage.has_value(); }
    bool finishing() const { return m_finishing; }
    QString caption() const { return m_blockMessage.value_or(m_tip); }

    Q_INVOKABLE void onVideoReady();
    Q_INVOKABLE void onVideoEnded();
    Q_INVOKABLE void onVideoFailed();

private:
    enum class VideoStage { loading, ready, ended, failed };

    void onShown() override;
    void onClosed() override;

    void armTimeout();
    Task<> refreshAccess();
    Task<> startVideo();
    Task<> finishSplash();
    Task<> waitForStartUp();

    const Task<> m_localReady;
    QString m_video;
    QString m_tip;
    VideoStage m_videoStage = VideoStage::loading;
    std::optional<QString> m_blockMessage;
    bool m_finishing = false;
    SingleFlight<std::optional<QString>> m_blockRead;
    Timer m_timeout;
    Timer m_accessPoll;
};
