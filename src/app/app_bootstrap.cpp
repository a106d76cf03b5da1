#include "app/app_bootstrap.h"

#include "core/async/frames.h"
#include "core/process_wide.h"
#include "services/account/user_settings_repository.h"
#include "services/audio/app_audio_bootstrap.h"
#include "services/audio/app_lifecycle_audio.h"
#include "services/auth/auth_method_service.h"
#include "services/backend/backend_bootstrap.h"
#include "services/backend/backend_config.h"
#include "services/backend/backend_connectivity_service.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/focus/game_focus_service.h"
#include "services/game/active_match_resume_prompt.h"
#include "services/game/gameplay_lock_service.h"
#include "services/game/socket_keeper.h"
#include "services/locale/locale_service.h"
#include "services/maintenance/app_gates.h"
#include "services/notifications/engagement_notification_service.h"
#include "services/platform/desktop_window_service.h"
#include "services/platform/keep_screen_on_service.h"
#include "services/profile/user_profile_service.h"

namespace AppBootstrap {
namespace {

struct State : Owner {
    std::optional<Task<>> localReady;
};

State& state()
{
    return processWide<State>();
}

void onSuspensionChanged(bool suspended)
{
    if (!suspended) {
        ActiveMatchResumePrompt::resetSessionGate();
        BackendConnectivityService::checkHealth();
    } else if (GameFocusService::isActive()) {
        GameplayLockService::releaseForegroundLock();
    }
}

Task<> initLocalServices()
{
    co_await Frames::next();

    // The game can be played without either.
    runGuarded(DesktopWindowService::configure);
    runGuarded(KeepScreenOnService::enable);

    BackendConfig::init();
    BackendConnectivityService::startNetworkWatch();
    NakamaWebsocketService::watchBackendReachability();
    SocketKeeper::start();
    LocaleService::init();
    AppAudioBootstrap::init();
    state().watch(LocaleService::changed(), EngagementNotificationService::scheduleIfEnabled);
    UserSettingsRepository::mirrorLocalChanges();
    AppGates::start();

    // The services of the player's data need no step here: each reads what is stored when it is first used.
    if (UserProfileService::isSetupComplete())
        AuthMethodService::assumeGuestForExistingInstall();
    state().watch(AppLifecycleAudio::suspended(), onSuspensionChanged);
    GameplayLockService::startPolling();
}

Task<> alreadyDone()
{
    co_return;
}

Task<> goOnline()
{
    co_await localReady();
    co_await BackendBootstrap::init();
}

} // namespace

void start()
{
    // A window op, which waits for neither storage nor the network: done before the first frame, it is drawn at the
    // size it keeps, and the window is in full screen from its first showing.
    Clock::post([] { runGuarded(DesktopWindowService::enterFullScreen); });
    state().localReady = initLocalServices();
    goOnline();
}

Task<> localReady()
{
    // Nothing may wait on a start-up that has not begun.
    if (!state().localReady)
        return alreadyDone();
    return *state().localReady;
}

} // namespace AppBootstrap
