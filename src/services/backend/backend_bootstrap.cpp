/*
 * Brings the client online in stages: init() checks the server's health, then the session, then
 * hands over to completeAfterAuth(), which syncs the player and the services that follow. A
 * sign-in made by the player enters at that second stage. An outage waits for the connection to
 * return and runs init() again, while a missing session leaves the server marked online and asks
 * for a sign-in. resetForSignOut() makes work under way stale, which the stages notice by checking
 * a ticket after they have waited.
 */
#include "services/backend/backend_bootstrap.h"

#include "core/async/frames.h"
#include "core/async/waiting.h"
#include "core/logging/app_logger.h"
#include "core/process_wide.h"
#include "services/account/player_state_repository.h"
#include "services/auth/auth_repository.h"
#include "services/backend/backend_connectivity_service.h"
#include "services/backend/missing_procedures.h"
#include "services/backend/nakama_client_service.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/backend/rpc.h"
#include "services/game/gameplay_levels_service.h"
#include "services/game/gameplay_lock_service.h"
#include "services/notifications/engagement_notification_service.h"
#include "services/onboarding/welcome_reward_service.h"
#include "services/profile/profile_repository.h"
#include "services/profile/social_repository.h"
#include "services/rewards/free_reward_service.h"
#include "services/rewards/referral_service.h"
#include "services/shop/shop_catalog_service.h"
#include "services/shop/shop_personal_offer_service.h"

namespace BackendBootstrap {
namespace {

const LogContext logContext{.component = "BackendBootstrap"};

struct State {
    std::optional<Task<bool>> running;
    // A run that a sign-out overtakes leaves no trace.
    Generation signOuts;
    bool ready = false;
    bool needsSignIn = false;
    Event<> promptsDue;
    // Holds either the wait for the connection or the init() scheduled by it, so a single cancel()
    // covers both.
    Subscription retry;
};

State& state()
{
    return processWide<State>();
}

bool awaitSignIn()
{
    state().needsSignIn = true;
    BackendConnectivityService::markOnline();
    return false;
}

// The maintenance screen tries again, but goes away when the network's return is noticed first.
bool retryOnceOnline()
{
    state().retry = BackendConnectivityService::status().subscribe([] {
        if (BackendConnectivityService::isOnline() && !state().ready)
            state().retry = Clock::schedule(0ms, init);
    });
    return false;
}

// Nothing to wait for: the server is there, but it does not run the game, and its gate offers to try again.
bool stopForMissingGame()
{
    AppLogger::info("bootstrap stopped — the server does not run the game", logContext);
    BackendConnectivityService::markOnline();
    return false;
}

bool giveUp()
{
    // Sets the status to unavailable before retryOnceOnline() subscribes, so the next markOnline()
    // is a change to be told of.
    BackendConnectivityService::markUnreachable();
    return retryOnceOnline();
}

// Each may fail: the client works with what it has.
Task<> runFollowUps()
{
    co_await ProfileRepository::pushLocalProfileIfNeeded();
    co_await WelcomeRewardService::syncFromServer();
    co_await ReferralService::syncFromServer();
    co_await FreeRewardService::syncFromServer();
    co_await ShopCatalogService::syncFromServer();
    co_await ShopPersonalOfferService::syncFromServer();
    co_await GameplayLevelsService::syncFromServer();
    co_await Rpc::callVerified("presence_stats");
    GameplayLockService::startPolling();
    co_await SocialRepository::profileGet();
}

Task<> startDeferredServices()
{
    EngagementNotificationService::init();
    co_await Frames::next();
    // A sign-out during the frame has cleared ready, and the prompts must then not be queued.
    if (!state().ready)
        co_return;
    EngagementNotificationService::scheduleIfEnabled();
    state().promptsDue.notify();
}

Task<ServerResult<PlayerState>> syncWithNewSession()
{
    AppLogger::warn("player_sync account missing — recovering session", logContext);
    NakamaClientService::clearSession();
    return PlayerStateRepository::sync();
}

Task<bool> synchronise()
{
    const auto ticket = state().signOuts.current();
    // A leftover retry would see markOnline() below while ready is still false and start another
    // run.
    state().retry.cancel();
    auto player = co_await PlayerStateRepository::sync();
    // Remembered because the second sync replaces player: if that fails too, the player has to
    // sign in, while other failures count as an outage.
    const bool accountWasMissing = player.error().isStaleAccount() && !ticket.isStale();
    if (accountWasMissing)
        player = co_await syncWithNewSession();
    // Must come before apply(), or the data of an account already signed out would be taken in.
    if (ticket.isStale())
        co_return false;
    // Has to precede the failure branch, which would report the server as unreachable.
    if (MissingProcedures::gameMissing().value())
        co_return stopForMissingGame();
    if (!player || !PlayerStateRepository::apply(*player))
        co_return accountWasMissing ? awaitSignIn() : giveUp();

    state().needsSignIn = false;
    co_await runFollowUps();
    if (ticket.isStale())
        co_return false;

    BackendConnectivityService::markOnline();
    BackendConnectivityService::startMonitoring();
    // A later run finds ready already true, so promptsDue is not raised again until a sign-out has
    // cleared it.
    if (!std::exchange(state().ready, true))
        startDeferredServices();
    co_return true;
}

Task<bool> run()
{
    const auto ticket = state().signOuts.current();
    state().retry.cancel();
    NakamaWebsocketService::watchBackendReachability();
    BackendConnectivityService::markChecking();
    if (!co_await BackendConnectivityService::checkHealth()) {
        // checkHealth() forgives a first failure and leaves the status at checking, so it is set
        // here.
        BackendConnectivityService::markOffline();
        co_return retryOnceOnline();
    }

    const auto session = co_await AuthRepository::checkSession();
    if (ticket.isStale())
        co_return false;
    if (session == SessionCheck::signedIn)
        co_return co_await completeAfterAuth();
    // Sent to sign in because of an outage, a guest would start a new account and lose this one.
    co_return session == SessionCheck::unanswered ? giveUp() : awaitSignIn();
}

} // namespace

Task<bool> init()
{
    if (!inFlight())
        state().running = run();
    return *state().running;
}

Task<bool> completeAfterAuth()
{
    try {
        // Awaited inside the try, so that what the steps throw is caught here and ends in
        // giveUp().
        co_return co_await synchronise();
    } catch (const std::exception& error) {
        AppLogger::error("post-auth sync failed", logContext, error.what());
        co_return giveUp();
    }
}

bool inFlight()
{
    return state().running && !state().running->isDone();
}

Task<> settled()
{
    // Loops because another run may have begun by the time the awaited one is done.
    while (inFlight())
        co_await *state().running;
}

bool ready()
{
    return state().ready;
}

bool needsSignIn()
{
    return state().needsSignIn;
}

const Event<>& promptsDue()
{
    return state().promptsDue;
}

void resetForSignOut()
{
    // Outdates the tickets first; a run still under way then stops at its next check. Dropping the
    // task lets a new init() start without waiting for that run.
    state().signOuts.advance();
    state().running.reset();
    state().retry.cancel();
    state().ready = false;
    state().needsSignIn = true;
    PlayerStateRepository::resetForSignOut();
}

} // namespace BackendBootstrap
