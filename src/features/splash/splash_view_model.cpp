/*
 * Keeps the splash up until the video ends or fails or the timeout fires, then waits for the
 * start-up and opens the entry route. Access is polled each second, and a blocking message holds
 * the player here until a later poll clears it. The three triggers may overlap, so m_finishing
 * lets one finishSplash run at a time.
 */
#include "features/splash/splash_view_model.h"

#include "core/data/assets.h"
#include "features/splash/splash_video_schedule.h"
#include "services/audio/app_audio_bootstrap.h"
#include "services/audio/audio_service.h"
#include "services/backend/backend_bootstrap.h"
#include "services/navigation/navigator.h"
#include "services/network/iran_access_gate.h"

namespace {

constexpr auto longestSplash = 12s;
constexpr auto accessPollPeriod = 1s;
constexpr auto startUpPatience = 15s;

} // namespace

SplashViewModel::SplashViewModel(Task<> localReady)
    : ScreenViewModel({.view = "Splash/SplashScreen"})
    , m_localReady(std::move(localReady))
{
    const auto today = Clock::now().toLocalTime().date();
    m_tip = SplashVideoSchedule::tipOn(today);
    if (const auto video = SplashVideoSchedule::videoPathOn(today); Assets::resolve(video))
        m_video = video;
    AudioService::holdMenuMusicForSplash();
}

void SplashViewModel::onShown()
{
    armTimeout();
    m_accessPoll.startRepeating(accessPollPeriod, [this] {
        if (!m_finishing)
            refreshAccess();
    });
    // With no video there will be no event from a player, so the failure path moves things on.
    if (m_video.isEmpty())
        onVideoFailed();
}

void SplashViewModel::onClosed()
{
    m_timeout.stop();
    m_accessPoll.stop();
    endOwnedWork();
}

void SplashViewModel::onVideoReady()
{
    startVideo();
}

void SplashViewModel::onVideoEnded()
{
    update(m_videoStage, VideoStage::ended);
    finishSplash();
}

void SplashViewModel::onVideoFailed()
{
    update(m_videoStage, VideoStage::failed);
    finishSplash();
}

void SplashViewModel::armTimeout()
{
    m_timeout.start(longestSplash, [this] { finishSplash(); });
}

Task<> SplashViewModel::refreshAccess()
{
    const auto message = co_await m_blockRead.run(IranAccessGate::blockingMessage);
    // Read before update overwrites the old message; it marks the moment a block lifts, when the
    // timeout restarts in full.
    const bool cleared = blocked() && !message;
    update(m_blockMessage, message);
    if (blocked()) {
        m_timeout.stop();
    } else if (cleared) {
        armTimeout();
        if (videoEnded())
            finishSplash();
    }
}

Task<> SplashViewModel::startVideo()
{
    co_await refreshAccess();
    // The video may have ended or failed during the await and must not return to ready.
    if (!videoEnded())
        update(m_videoStage, VideoStage::ready);
}

Task<> SplashViewModel::finishSplash()
{
    if (m_finishing || blocked() || isClosed())
        co_return;
    update(m_finishing, true);
    co_await refreshAccess();
    if (!blocked()) {
        co_await waitForStartUp();
        // The wait can last many seconds with the poll held off by m_finishing, so access is read
        // again before leaving.
        co_await refreshAccess();
    }
    update(m_finishing, false);
    if (blocked())
        co_return;

    AudioService::releaseSplashMenuMusicHold();
    Navigator::replaceAll(Routes::entry);
    AppAudioBootstrap::scheduleWarmUp();
}

Task<> SplashViewModel::waitForStartUp()
{
    try {
        co_await withTimeout(m_localReady, startUpPatience);
    } catch (const std::exception&) {
        // The start-up has logged its failure, and staying here would not mend it.
    }
    if (BackendBootstrap::inFlight())
        co_await withTimeout(BackendBootstrap::settled(), startUpPatience);
}
