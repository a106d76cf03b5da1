/*
 * Owns the session and lets other code use it without handling tokens. Sessions enter and leave
 * through hold, which keeps the stored copy and the one in memory in step and makes sign-in
 * tickets stale when the account changes. Calls that need a token mostly pass through
 * ensureValidSession first, which shares one refresh between callers. Since the account can change
 * during a wait, code that writes shared state after one compares its ticket first.
 */
#include "services/backend/nakama_client_service.h"

#include "core/async/waiting.h"
#include "core/logging/app_logger.h"
#include "core/process_wide.h"
#include "services/backend/device_identity.h"
#include "services/backend/session_store.h"

namespace NakamaClientService {
namespace {

constexpr auto probeTimeout = 3s;
// A token that is about to expire would be refused by the time the request arrives.
constexpr auto expiryMargin = 5s;

// Runs while State is being constructed, so it must not call state(), userId() or logContext(),
// which would ask for the State that is not ready yet. That is why the log context is put together
// by hand here.
std::optional<NakamaSession> restoreSession()
{
    const auto session = SessionStore::load();
    if (session) {
        AppLogger::info(session->isUsable() ? "restored session"
                                            : "stored session expired — keeping tokens for silent re-auth",
                        {.userId = session->userId, .component = "Nakama"});
    }
    return session;
}

struct State {
    std::optional<NakamaSession> session = restoreSession();
    Generation signIns;
    SingleFlight<> refreshing;
    // Every session is refreshed once early on, even while it is still good.
    bool proactiveRefreshDone = false;
    // Spares further link requests for the same sign-in; hold clears it when the account changes.
    bool deviceLinked = false;
};

State& state()
{
    return processWide<State>();
}

// The comparison needs the old session, so the new one is assigned last. A refresh for the same
// user leaves tickets and flags alone. A sign-out or another user resets them, and the refresh in
// flight is forgotten so that the new account does not wait for the old one's.
void hold(std::optional<NakamaSession> session)
{
    if (!session || session->userId != userId()) {
        state().signIns.advance();
        state().refreshing.forget();
        state().proactiveRefreshDone = false;
        state().deviceLinked = false;
    }
    if (session)
        SessionStore::save(*session);
    else
        SessionStore::wipe();
    state().session = std::move(session);
}

// Needs a held session, which ensureValidSession has checked. The flag is set before the wait, so
// a failed early refresh is not repeated on each call, but only once the token nears its expiry. A
// failure keeps the old session, whose access token may still be good.
Task<> refreshSession()
{
    const auto ticket = signIn();
    state().proactiveRefreshDone = true;
    const auto renewed = co_await NakamaApi::refresh(state().session->refreshToken);
    if (ticket.isStale())
        co_return;
    if (renewed)
        hold(*renewed);
    else
        AppLogger::warn("session refresh failed", logContext(), renewed.error().logText());
}

// After the early refresh, a token with 4 s left is renewed and one with 30 s left is not. Without
// a usable refresh token there is nothing to try.
bool needsRefresh(const NakamaSession& session)
{
    return session.canRefresh()
        && (!state().proactiveRefreshDone || timeBetween(Clock::now(), session.expiresAt) < expiryMargin);
}

void logAuthentication(Credentials::Kind kind, const ServerResult<NakamaSession>& result)
{
    const auto name = credentialKinds.nameOf(kind);
    if (result)
        AppLogger::info(name + " auth ok", logContext());
    else if (kind == Credentials::Kind::device)
        AppLogger::error(name + " auth failed", logContext(), result.error().logText());
    else
        AppLogger::warn(name + " auth failed", logContext(), result.error().logText());
}

} // namespace

bool hasSession()
{
    return state().session && state().session->isUsable();
}

QString userId()
{
    return state().session ? state().session->userId : QString();
}

QString accessToken()
{
    return state().session ? state().session->token : QString();
}

Generation::Ticket signIn()
{
    return state().signIns.current();
}

LogContext logContext()
{
    return {.userId = userId(), .component = "Nakama"};
}

// The session is looked at again after the wait, because it may have been wiped or replaced
// meanwhile. The result depends on the token and not on the refresh: if that fails with 4 s left,
// the answer is still true.
Task<bool> ensureValidSession()
{
    if (state().session && needsRefresh(*state().session))
        co_await state().refreshing.run(refreshSession);
    co_return state().session && !state().session->isExpired();
}

void clearSession()
{
    hold(std::nullopt);
}

void rotateDeviceIdentity()
{
    clearSession();
    DeviceIdentity::rotate();
}

Task<> clearSessionAndDeviceIdentity()
{
    // Unlinking comes first because it needs both the access token and the device id that the next
    // call discards. The rotation follows even when unlinking fails.
    co_await unlinkCurrentDevice();
    rotateDeviceIdentity();
}

// A stale answer is still accepted when it is for the user who is signed in now. The session is
// held before logging, so that the log line carries the new user id.
Task<ServerResult<NakamaSession>> authenticate(Credentials credentials)
{
    const auto ticket = signIn();
    const auto result = co_await NakamaApi::authenticate(credentials);
    // A late answer must not undo a sign-out, nor replace the account that the player has chosen since.
    if (result && ticket.isStale() && result->userId != userId())
        co_return ServerError::accountChanged();
    if (result)
        hold(*result);
    logAuthentication(credentials.kind, result);
    co_return result;
}

Task<ServerResult<NakamaAccount>> getAccount()
{
    if (!co_await ensureValidSession())
        co_return ServerError::noSession();
    const auto account = co_await NakamaApi::account(accessToken());
    if (!account)
        AppLogger::warn("getAccount failed", logContext(), account.error().logText());
    co_return account;
}

Task<AccountUpdateResult> updateAccount(QJsonObject fields)
{
    if (!co_await ensureValidSession())
        co_return AccountUpdateResult::failed;
    const auto reply = co_await NakamaApi::updateAccount(accessToken(), fields);
    if (reply) {
        AppLogger::info("updateAccount ok", logContext().merge({.extra = {{"display_name", ""}}}));
        co_return AccountUpdateResult::success;
    }
    AppLogger::warn("updateAccount failed", logContext(), reply.error().logText());
    co_return reply.error().names(ServerRefusal::nameInappropriate) ? AccountUpdateResult::inappropriate
                                                                    : AccountUpdateResult::failed;
}

// Sends the token as it is, without refreshing it.
Task<> linkCurrentDevice()
{
    if (state().deviceLinked || !state().session)
        co_return;
    const auto ticket = signIn();
    const auto reply = co_await NakamaApi::linkDevice(accessToken(), DeviceIdentity::deviceId());
    // The flag belongs to the sign-in that asked; after a change of account it would mark the new
    // one as linked by mistake.
    if (ticket.isStale())
        co_return;
    // A refusal because the link already exists counts as done, so it is not requested again.
    if (reply || reply.error().names(ServerRefusal::alreadyExists))
        state().deviceLinked = true;
    else
        AppLogger::warn("link device failed", logContext(), reply.error().logText());
}

Task<> unlinkCurrentDevice()
{
    if (!co_await ensureValidSession())
        co_return;
    const auto reply = co_await NakamaApi::unlinkDevice(accessToken(), DeviceIdentity::deviceId());
    if (!reply)
        AppLogger::warn("unlink device failed", logContext(), reply.error().logText());
}

// Calls NakamaApi directly, so the outcome never touches the held session. The answer lies in the
// name of the refusal: even accessAllowed arrives as an error. Any error without one of the three
// names, such as a failed connection, gives no decision.
Task<std::optional<AccessDecision>> probeAccess()
{
    const auto reply =
        co_await NakamaApi::authenticate({.kind = Credentials::Kind::custom, .id = "__access_probe__"}, probeTimeout);
    using enum ServerRefusal;
    if (reply.error().names(accessDisabled))
        co_return AccessDecision::disabled;
    if (reply.error().names(accessDenied))
        co_return AccessDecision::denied;
    if (reply || reply.error().names(accessAllowed))
        co_return AccessDecision::allowed;
    co_return std::nullopt;
}

} // namespace NakamaClientService
