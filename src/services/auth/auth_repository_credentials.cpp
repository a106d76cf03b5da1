// The flows of AuthRepository in which the player types a phone number, a username or a password.
#include "core/process_wide.h"
#include "core/text/localized_text.h"
#include "services/auth/auth_method_service.h"
#include "services/auth/auth_repository.h"
#include "services/auth/auth_texts.h"
#include "services/auth/sign_in_input.h"
#include "services/backend/nakama_client_service.h"
#include "services/backend/rpc.h"

namespace AuthRepository {
namespace {

using enum PhoneAuthResult;

constexpr auto shortestLock = 30s;
constexpr auto longestLockShown = 5h;

struct State {
    std::chrono::seconds passwordLock{};
};

struct Refusal {
    ServerRefusal refusal;
    PhoneAuthResult result;
};

// In each list the first that the error names decides.
constexpr Refusal otpRefusals[]{
    {ServerRefusal::otpSent, success},
    {ServerRefusal::phoneNotLinked, phoneNotLinked},
    {ServerRefusal::accountNotFound, notRegistered},
    {ServerRefusal::otpBlocked, otpBlocked},
    {ServerRefusal::otpCooldown, otpCooldown},
    {ServerRefusal::otpExpired, otpExpired},
    {ServerRefusal::invalidCode, invalidCode},
    {ServerRefusal::verificationCodeRefused, invalidCode},
    {ServerRefusal::invalidPhone, invalidPhone},
};
constexpr Refusal phoneLinkRefusals[]{
    {ServerRefusal::alreadyRegistered, alreadyRegistered},
    {ServerRefusal::invalidPhone, invalidPhone},
    {ServerRefusal::weakPassword, weakPassword},
    {ServerRefusal::verificationCodeRefused, invalidCode},
};
constexpr Refusal usernameLinkRefusals[]{
    {ServerRefusal::usernameTaken, alreadyRegistered},
    {ServerRefusal::invalidUsername, invalidUsername},
    {ServerRefusal::weakPassword, weakPassword},
};
constexpr Refusal passwordRefusals[]{{ServerRefusal::weakPassword, weakPassword}};

PhoneAuthResult classify(const ServerError& error, std::span<const Refusal> refusals, PhoneAuthResult otherwise)
{
    const auto found = std::ranges::find_if(refusals, [&](const Refusal& one) { return error.names(one.refusal); });
    return found == refusals.end() ? otherwise : found->result;
}

PhoneAuthResult otpResult(const ServerError& error)
{
    return classify(error, otpRefusals, otpSendFailed);
}

// `refused` is what it means when the server has answered with anything but a lock.
PhoneAuthResult passwordFailure(const ServerError& error, PhoneAuthResult refused)
{
    if (error.names(ServerRefusal::authLocked) && error.wait) {
        processWide<State>().passwordLock = *error.wait < 1s ? shortestLock : *error.wait;
        return passwordLocked;
    }
    return error.isUnanswered() ? failed : refused;
}

std::optional<PhoneAuthResult> flawIn(const UsernameCredentials& credentials, PhonePrecheckMode mode)
{
    if (!UsernameIdentity::isValid(credentials.username))
        return invalidUsername;
    if (mode == PhonePrecheckMode::registration && !PhoneIdentity::isPasswordValid(credentials.password))
        return weakPassword;
    return std::nullopt;
}

std::optional<PhoneAuthResult> flawIn(const QString& phone, const QString& code)
{
    if (!PhoneIdentity::isValid(phone))
        return invalidPhone;
    if (!PhoneIdentity::isSmsCodeValid(code))
        return invalidCode;
    return std::nullopt;
}

Task<ServerResult<NakamaSession>> authenticateCustom(const QString& id)
{
    return NakamaClientService::authenticate({.kind = Credentials::Kind::custom, .id = id});
}

Task<ServerResult<NakamaSession>> authenticateEmail(const UsernameCredentials& credentials, bool create)
{
    return NakamaClientService::authenticate({.kind = Credentials::Kind::email,
                                              .id = UsernameIdentity::emailFor(credentials.username).value(),
                                              .password = credentials.password,
                                              .create = create});
}

Task<PhoneAuthResult> adoptUsername(QString username)
{
    AuthMethodService::applyUsername(UsernameIdentity::normalize(username).value_or(username));
    co_await NakamaClientService::linkCurrentDevice();
    co_return success;
}

QString textIn(const Json& value)
{
    return value.raw().toString().trimmed();
}

} // namespace

Task<PhoneAuthResult> requestSmsOtp(QString phone)
{
    const auto normal = PhoneIdentity::normalize(phone);
    if (!normal)
        co_return phone.trimmed().isEmpty() ? invalidUsername : invalidPhone;

    if (NakamaClientService::hasSession()) {
        const auto reply = co_await Rpc::send("phone_otp_request", {{"phone", phone}});
        co_return isConfirmed(reply) ? success : otpResult(refusalIn(reply));
    }

    // Without a session the request rides on an authentication, which the server refuses once it has sent the code.
    const auto session = co_await authenticateCustom("smsreq.p." + *normal);
    if (!session)
        co_return otpResult(session.error());
    NakamaClientService::clearSession();
    co_return failed;
}

Task<PhoneAuthResult> loginWithOtp(QString phone, QString code)
{
    if (const auto flaw = flawIn(phone, code))
        co_return *flaw;
    const auto normal = PhoneIdentity::normalize(phone).value();
    const auto session = co_await authenticateCustom("smslogin.p." + normal + '.' + PhoneIdentity::digitsOnly(code));
    if (!session) {
        // Another code having been sent is no sign-in.
        const auto result = otpResult(session.error());
        co_return result == success ? failed : result;
    }

    AuthMethodService::applyPhone(PhoneIdentity::localDisplay(normal));
    if (const auto username = co_await usernameFromSession())
        AuthMethodService::applyUsername(*username);
    co_await NakamaClientService::linkCurrentDevice();
    co_return success;
}

Task<PhoneAuthResult> linkPhone(QString phone, QString code)
{
    if (const auto flaw = flawIn(phone, code))
        co_return *flaw;
    const auto reply = co_await Rpc::send("phone_link", {{"phone", phone}, {"code", code}});
    if (!reply)
        co_return classify(reply.error(), phoneLinkRefusals, failed);
    AuthMethodService::applyPhone(textIn((*reply)["phone"]));
    co_await NakamaClientService::linkCurrentDevice();
    co_return success;
}

Task<PhoneAuthResult> precheckUsernameCredentials(PhonePrecheckMode mode, UsernameCredentials credentials)
{
    if (const auto flaw = flawIn(credentials, mode))
        co_return *flaw;
    const auto session = co_await authenticateEmail(credentials, false);
    NakamaClientService::clearSession();

    if (mode == PhonePrecheckMode::recovery)
        co_return session ? success : passwordFailure(session.error(), wrongCredentials);
    if (session)
        co_return alreadyRegistered;
    const bool accountExists =
        session.error().namesAny({ServerRefusal::invalidCredentials, ServerRefusal::unauthenticated});
    co_return passwordFailure(session.error(), accountExists ? alreadyRegistered : success);
}

Task<PhoneAuthResult> registerWithUsername(UsernameCredentials credentials)
{
    if (const auto flaw = flawIn(credentials, PhonePrecheckMode::registration))
        co_return *flaw;
    const auto session = co_await authenticateEmail(credentials, true);
    // A refusal says that the account exists; a server that answered nothing, or asks to be asked later, has not.
    if (!session && (session.error().isUnanswered() || session.error().isThrottled()))
        co_return failed;
    if (!session || !session->created)
        co_return alreadyRegistered;
    co_return co_await adoptUsername(credentials.username);
}

Task<PhoneAuthResult> recoverWithUsername(UsernameCredentials credentials)
{
    if (const auto flaw = flawIn(credentials, PhonePrecheckMode::recovery))
        co_return *flaw;
    if (credentials.password.trimmed().isEmpty())
        co_return wrongCredentials;
    const auto session = co_await authenticateEmail(credentials, false);
    if (!session)
        co_return passwordFailure(session.error(), wrongCredentials);
    co_return co_await adoptUsername(credentials.username);
}

Task<PhoneAuthResult> linkUsername(UsernameCredentials credentials)
{
    if (const auto flaw = flawIn(credentials, PhonePrecheckMode::registration))
        co_return *flaw;
    const auto reply =
        co_await Rpc::send("username_link", {{"username", credentials.username}, {"password", credentials.password}});
    if (!reply)
        co_return classify(reply.error(), usernameLinkRefusals, failed);
    const auto linked = textIn((*reply)["username"]);
    co_return co_await adoptUsername(linked.isEmpty() ? credentials.username : linked);
}

Task<PhoneAuthResult> resetPassword(QString password)
{
    if (!PhoneIdentity::isPasswordValid(password))
        co_return weakPassword;
    const auto reply = co_await Rpc::send("password_reset", {{"password", password}});
    if (!isConfirmed(reply))
        co_return classify(reply.error(), passwordRefusals, failed);
    if (const auto username = textIn((*reply)["username"]); !username.isEmpty())
        AuthMethodService::applyUsername(username);
    co_return success;
}

Task<std::optional<QString>> usernameFromSession()
{
    const auto account = co_await NakamaClientService::getAccount();
    if (const auto username = UsernameIdentity::fromEmail(account.valueOr({}).email))
        co_return username;
    const auto username = textIn((co_await Rpc::send("player_sync")).valueOr({})["profile"]["username"]);
    co_return username.isEmpty() ? std::nullopt : std::optional(username);
}

QString passwordLockMessage()
{
    using namespace std::chrono;
    const auto lock = processWide<State>().passwordLock;
    if (lock < 1h) {
        const auto shown = std::clamp(ceil<minutes>(lock), 1min, 59min).count();
        return AuthTexts::lockedForMinutes(shown, QString::number(shown));
    }
    const auto shown = std::min(ceil<hours>(lock), longestLockShown).count();
    return AuthTexts::lockedForHours(shown, QString::number(shown));
}

} // namespace AuthRepository
