#include "services/auth/auth_repository.h"

#include "core/async/waiting.h"
#include "core/logging/app_logger.h"
#include "core/process_wide.h"
#include "services/account/local_account_cache_service.h"
#include "services/auth/auth_method_service.h"
#include "services/auth/guest_sign_in_limit_service.h"
#include "services/backend/backend_bootstrap.h"
#include "services/backend/backend_connectivity_service.h"
#include "services/backend/device_identity.h"
#include "services/backend/nakama_client_service.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/backend/rpc.h"
#include "services/wallet/balance_service.h"

namespace AuthRepository {
namespace {

const LogContext logContext{.component = "Auth"};

struct State {
    SingleFlight<SessionCheck> sessionCheck;
};

Task<ServerResult<NakamaSession>> authenticateDevice(bool create)
{
    return NakamaClientService::authenticate(
        {.kind = Credentials::Kind::device, .id = DeviceIdentity::deviceId(), .create = create});
}

// The device id is a guest's only key, and was linked to a phone or username account when the player signed in.
Task<SessionCheck> signInSilently()
{
    if (!AuthMethodService::hasChosen()) {
        AppLogger::info("ensureSession deferred — awaiting entry choice", logContext);
        co_return SessionCheck::signInRequired;
    }
    const bool isGuest = AuthMethodService::method().value() == AuthMethod::guest;
    const auto session = co_await authenticateDevice(isGuest);
    if (session) {
        AppLogger::info(isGuest ? "ensureSession ok" : "ensureSession ok — credentials restored", logContext);
        co_return SessionCheck::signedIn;
    }
    AppLogger::info(isGuest ? "ensureSession failed" : "ensureSession deferred — sign-in required", logContext);
    co_return session.error().isUnanswered() ? SessionCheck::unanswered : SessionCheck::signInRequired;
}

Task<SessionCheck> runSessionCheck()
{
    while (co_await NakamaClientService::ensureValidSession()) {
        const auto signIn = NakamaClientService::signIn();
        const auto account = co_await NakamaClientService::getAccount();
        if (account && !signIn.isStale())
            co_await NakamaClientService::linkCurrentDevice();
        if (signIn.isStale())
            continue;
        if (account)
            co_return SessionCheck::signedIn;
        if (!account.error().deniesAccess())
            co_return SessionCheck::unanswered;
        AppLogger::warn("stored session has no account on this backend — clearing", logContext);
        NakamaClientService::clearSession();
    }
    co_return co_await signInSilently();
}

Task<ServerResult<NakamaSession>> authenticateNewDevice()
{
    NakamaClientService::rotateDeviceIdentity();
    return authenticateDevice(true);
}

} // namespace

Task<SessionCheck> checkSession()
{
    return processWide<State>().sessionCheck.run(runSessionCheck);
}

Task<bool> ensureSession()
{
    co_return co_await checkSession() == SessionCheck::signedIn;
}

Task<GuestSignInResult> signInAsGuest()
{
    if (!GuestSignInLimitService::canSignIn()) {
        AppLogger::info("guest sign-in blocked — local weekly limit", logContext);
        co_return GuestSignInResult::dailyLimitReached;
    }

    WalletAccountScope::dropCaches();
    auto session = co_await authenticateNewDevice();
    if (session && !session->created) {
        AppLogger::info("guest auth reopened an existing account — minting a new device id", logContext);
        co_await NakamaClientService::unlinkCurrentDevice();
        session = co_await authenticateNewDevice();
    }
    if (session && session->created) {
        GuestSignInLimitService::recordSuccess();
        AuthMethodService::setMethod(AuthMethod::guest);
        AppLogger::info("guest sign-in ok", logContext);
        co_return GuestSignInResult::success;
    }

    if (session)
        NakamaClientService::clearSession();
    if (session.error().names(ServerRefusal::guestLimit)) {
        AppLogger::info("guest sign-in blocked — device/week limit", logContext);
        co_return GuestSignInResult::dailyLimitReached;
    }
    AppLogger::info("guest sign-in failed", logContext);
    co_return GuestSignInResult::failed;
}

Task<> abandonSignIn()
{
    AuthMethodService::reset();
    co_await NakamaClientService::clearSessionAndDeviceIdentity();
}

Task<> signOut()
{
    WalletAccountScope::dropCaches();
    BackendConnectivityService::stopMonitoring();
    NakamaWebsocketService::disconnect();
    co_await NakamaClientService::clearSessionAndDeviceIdentity();
    LocalAccountCacheService::clearForSignOut();
    BackendBootstrap::resetForSignOut();
    AppLogger::info("signed out", logContext);
}

Task<bool> deleteAccount()
{
    if (!isConfirmed(co_await Rpc::send("account_delete", {{"confirm", "CONFIRM"}})))
        co_return false;
    co_await signOut();
    co_return true;
}

} // namespace AuthRepository
