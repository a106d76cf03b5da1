/*
 * Checks sign-in input rules and the life of a session: how it is verified, renewed, replaced,
 * wiped at sign-out and reached again by phone, username or as a guest. Requests go to a test
 * server that can lose, refuse or delay them, and results are read from the stored preferences and
 * the calls the server counted. The common thread is that an outage must never be mistaken for a
 * refusal, because only a refusal may cost the player a session.
 */
#include "core/data/preferences.h"
#include "core/text/language.h"
#include "server/online_test.h"
#include "services/auth/auth_method_service.h"
#include "services/auth/auth_repository.h"
#include "services/auth/sign_in_input.h"
#include "services/backend/device_identity.h"
#include "services/backend/nakama_client_service.h"
#include "services/backend/session_store.h"
#include "services/profile/user_profile_service.h"
#include "services/wallet/balance_service.h"

using namespace AuthRepository;
using enum PhoneAuthResult;
using enum PhonePrecheckMode;
using testing::UnorderedElementsAre;

using SignIn = OnlineTest;
using Session = SignedInTest;

namespace {

const QString deviceAuth = "/v2/account/authenticate/device";
const UsernameCredentials shirin{"Shirin", "passw0rd#"};

// Answers each request with status 500 and the current message, so only the error text decides the
// result.
struct RefusingServer final : HttpTransport {
    QByteArray message;

    Task<HttpResponse> send(HttpRequest) override { co_return {.status = 500, .body = message}; }
};

} // namespace

TEST(SignInInput, PhoneNumbersHaveOneNormalForm)
{
    // Persian and Arabic digits, spaces and every usual prefix reduce to 98 and ten digits
    // starting with 9.
    for (const auto* text : {"۰۹۱۲۱۲۳۴۵۶۷", "٩١٢١٢٣٤٥٦٧", "+98 912 123 4567", "00989121234567", "9121234567"})
        EXPECT_EQ(PhoneIdentity::normalize(text), "989121234567") << text;
    // In order: nothing, a number that has no 9 after the country code, one digit too few, one too
    // many, and a zero before the country code.
    for (const auto* text : {"", "982112345678", "0912123456", "091212345678", "0989121234567"})
        EXPECT_FALSE(PhoneIdentity::isValid(text)) << text;
    EXPECT_EQ(PhoneIdentity::localDisplay("989121234567"), "09121234567");
    EXPECT_TRUE(PhoneIdentity::isSmsCodeValid("۱۲۳۴۵"));
    EXPECT_FALSE(PhoneIdentity::isSmsCodeValid("123456"));
}

TEST(SignInInput, PasswordsAndUsernames)
{
    // Eight characters with a letter, a digit and a sign are enough, and the letters may be
    // Persian.
    for (const auto* text : {"abcdef1#", "رمزعبور1@"})
        EXPECT_TRUE(PhoneIdentity::isPasswordValid(text)) << text;
    // Each of these breaks one rule: no sign, only seven characters, no letter, no digit.
    for (const auto* text : {"abcdefg1", "abcde1#", "1234567#", "abcdefg#"})
        EXPECT_FALSE(PhoneIdentity::isPasswordValid(text)) << text;
    // Too short, a leading digit, spaces, 21 characters, and a line break inside.
    for (const auto* text : {"ab", "1abc", "a b c", "abcdefghijklmnopqrstu", "abc\nd"})
        EXPECT_FALSE(UsernameIdentity::isValid(text)) << text;
    // The name survives the round trip through its address form trimmed and in lower case; an
    // address of another kind yields no name.
    EXPECT_EQ(UsernameIdentity::fromEmail(UsernameIdentity::emailFor(" Ursula_1 ").value()), "ursula_1");
    EXPECT_FALSE(UsernameIdentity::fromEmail("uursula@example.org"));
}

TEST_F(Session, OutageKeepsTheTokensAndStartsNoAuthentication)
{
    const auto token = NakamaClientService::accessToken();
    for (const auto fate : {Fate::lost, Fate::unreachable, Fate::refused}) {
        // Only the account read fails, so the tokens may still be good and must stay stored.
        server.failNext("/v2/account", fate);
        EXPECT_EQ(await(checkSession()), SessionCheck::unanswered);
        EXPECT_EQ(SessionStore::load().value().token, token);
    }
    // The one device authentication is the fixture's own sign-in; the three outages must add none.
    EXPECT_EQ(server.calls(deviceAuth).size(), 1);
    EXPECT_TRUE(await(ensureSession()));
}

TEST_F(Session, RefusedReadReplacesTheSession)
{
    const auto deleted = NakamaClientService::userId();
    // The client still holds tokens for an account that the server no longer has, so the session
    // is replaced and the user id changes.
    server.control("delete_account");
    EXPECT_TRUE(await(ensureSession()));
    EXPECT_NE(NakamaClientService::userId(), deleted);
}

TEST_F(Session, ExpiredTokensAreRenewedSilentlyForTheSameAccount)
{
    const auto userId = NakamaClientService::userId();
    ASSERT_EQ(await(linkUsername(shirin)), success);
    // A year on, the tokens have expired, but the renewed session must belong to the same user id.
    testClock().setNow(Clock::now().addYears(1));
    EXPECT_FALSE(NakamaClientService::hasSession());
    EXPECT_TRUE(await(ensureSession()));
    EXPECT_EQ(NakamaClientService::userId(), userId);
}

TEST_F(Session, StoredTokensOfAnotherServerOrMalformedOnesAreWiped)
{
    const auto session = SessionStore::load().value();
    for (const auto* key : {"nakama_session_host", "nakama_session_token"}) {
        // The previous round wiped the session, so a good one is saved before a single key is
        // spoiled.
        SessionStore::save(session);
        Preferences::write(key, "http://elsewhere");
        EXPECT_FALSE(SessionStore::load());
        // One bad key wipes the whole session, the refresh token included.
        EXPECT_TRUE(Preferences::read("nakama_session_refresh_token").isAbsent());
    }
}

TEST_F(Session, SignOutLeavesOnlyTheInstallationAndTheNextDeviceIdIsStored)
{
    const auto oldDevice = DeviceIdentity::deviceId();
    UserProfileService::applyFromServer("Shirin");
    await(signOut());

    // The match is exact, so any new preference that survives sign-out fails here. The guest week
    // and count stay, so signing out does not renew the weekly allowance.
    EXPECT_THAT(
        Preferences::keys(),
        UnorderedElementsAre("device_install_id", "guest_install_mac", "guest_sign_in_week", "guest_sign_in_count"));
    EXPECT_EQ(UserCoinService::balance().value(), 0);
    EXPECT_EQ(UserProfileService::displayName().value(), "");
    // After a deliberate sign-out no new session may be started silently.
    EXPECT_FALSE(await(ensureSession()));

    ASSERT_EQ(await(registerWithUsername(shirin)), success);
    // The device id sent to the server must be the one stored, or the next silent sign-in would
    // use an id that the account is not linked to.
    const auto linked = server.calls("/v2/account/link/device").back().value("id").toString();
    EXPECT_EQ(Preferences::read("nakama_device_id").text(), linked);
    EXPECT_TRUE(oldDevice.startsWith("guest.pending." + DeviceIdentity::installId()));
    EXPECT_TRUE(linked.startsWith("guest.2." + DeviceIdentity::installId()));
}

TEST_F(Session, LateAuthenticationDoesNotUndoASignOut)
{
    // Without a session, ensureSession has to authenticate, and the latency keeps its answer under
    // way while the sign-out runs. The late answer must be discarded.
    NakamaClientService::clearSession();
    server.setLatency(1s);
    const auto silent = ensureSession();
    await(signOut());
    EXPECT_FALSE(await(silent));
    EXPECT_FALSE(NakamaClientService::hasSession());
}

TEST_F(Session, DeletingTheAccountSignsOutOnlyWhenItWorked)
{
    // A refused deletion changes nothing locally; the chosen sign-in method is cleared only when
    // the server agrees.
    server.failNext("account_delete", Fate::refused);
    EXPECT_FALSE(await(deleteAccount()));
    EXPECT_TRUE(AuthMethodService::hasChosen());
    EXPECT_TRUE(await(deleteAccount()));
    EXPECT_FALSE(AuthMethodService::hasChosen());
}

TEST_F(Session, LinkedPhoneSignsInWithACode)
{
    const auto userId = NakamaClientService::userId();
    const QString phone = "0912 123 4567";
    ASSERT_EQ(await(requestSmsOtp(phone)), success);
    // A wrong code does not use up the one that was sent, which still works on the next line.
    EXPECT_EQ(await(linkPhone(phone, "00000")), invalidCode);
    ASSERT_EQ(await(linkPhone(phone, server.lastSmsCode())), success);
    ASSERT_EQ(await(linkUsername(shirin)), success);
    await(signOut());

    // This lets the cooldown of the first code pass; the request made straight after the next one
    // is refused, yet the code already sent stays valid.
    testClock().advance(5min);
    ASSERT_EQ(await(requestSmsOtp(phone)), success);
    EXPECT_EQ(await(requestSmsOtp(phone)), otpCooldown);
    ASSERT_EQ(await(loginWithOtp(phone, server.lastSmsCode())), success);
    EXPECT_EQ(NakamaClientService::userId(), userId);
    // Sign-out cleared the local data, so the phone and username must have been restored by
    // signing in.
    EXPECT_EQ(AuthMethodService::linkedPhone().value(), "09121234567");
    EXPECT_EQ(AuthMethodService::linkedUsername().value(), "shirin");
    // After signing in by code, a new password can be set without giving the old one.
    EXPECT_EQ(await(resetPassword("n3w-pass@")), success);
    EXPECT_EQ(await(recoverWithUsername({"shirin", "n3w-pass@"})), success);
}

TEST_F(SignIn, TwoGuestsAWeek)
{
    // One minute before Monday in UTC, so that the single minute below is enough to begin a new
    // week.
    testClock().setNow({QDate(2026, 3, 22), QTime(23, 59), Qt::UTC}); // a Sunday
    for (int guest = 0; guest < 2; ++guest) {
        EXPECT_EQ(await(signInAsGuest()), GuestSignInResult::success);
        await(signOut());
    }
    EXPECT_EQ(await(signInAsGuest()), GuestSignInResult::dailyLimitReached);
    // The third attempt is turned down on the device: no further authentication reaches the
    // server.
    EXPECT_EQ(server.calls(deviceAuth).size(), 2);
    testClock().advance(1min);
    EXPECT_EQ(await(signInAsGuest()), GuestSignInResult::success);
}

TEST_F(SignIn, PrecheckTellsFreeNamesFromTakenOnesAndLeavesNoSession)
{
    const UsernameCredentials guessed{"shirin", "gue55ing#"};
    // The precheck must not create the account, or the registration that follows would find the
    // name taken.
    EXPECT_EQ(await(precheckUsernameCredentials(registration, shirin)), success);
    ASSERT_EQ(await(registerWithUsername(shirin)), success);

    EXPECT_EQ(await(precheckUsernameCredentials(registration, guessed)), alreadyRegistered);
    EXPECT_EQ(await(precheckUsernameCredentials(recovery, guessed)), wrongCredentials);
    EXPECT_EQ(await(registerWithUsername(guessed)), alreadyRegistered);
    // Even the right password does not make a taken name free to register.
    EXPECT_EQ(await(precheckUsernameCredentials(registration, shirin)), alreadyRegistered);
    EXPECT_EQ(await(precheckUsernameCredentials(recovery, shirin)), success);
    // No session is left, although the registration succeeded and the last precheck had the right
    // password.
    EXPECT_FALSE(NakamaClientService::hasSession());
}

TEST_F(SignIn, NoAnswerIsAFailureWithinTenSeconds)
{
    for (const auto fate : {Fate::lost, Fate::unreachable, Fate::refused}) {
        // Every request meets the same fate, whatever its path. Each call has 10 s to report a
        // plain failure, not a wrong password or a taken name.
        server.setFates([fate](const QString&) { return fate; });
        EXPECT_EQ(await(precheckUsernameCredentials(registration, shirin), 10s), failed);
        EXPECT_EQ(await(precheckUsernameCredentials(recovery, shirin), 10s), failed);
        EXPECT_EQ(await(registerWithUsername(shirin), 10s), failed);
        EXPECT_EQ(await(recoverWithUsername(shirin), 10s), failed);
        EXPECT_EQ(await(signInAsGuest(), 10s), GuestSignInResult::failed);
    }
}

TEST_F(SignIn, ASignUpThatTheServerHoldsBackIsNoAccountThatExists)
{
    // The server takes a few sign-ups at once, then one a second.
    std::optional<PhoneAuthResult> heldBack;
    for (int attempt = 0; attempt < 10 && !heldBack; ++attempt) {
        const auto result = await(registerWithUsername({QString("player%1").arg(attempt), "passw0rd#"}));
        if (result != success)
            heldBack = result;
        // The session is dropped so that the next name is a fresh sign-up.
        NakamaClientService::clearSession();
    }
    // This also fails if ten sign-ups all succeed, since heldBack is then empty.
    EXPECT_EQ(heldBack, failed);
}

TEST(PasswordLock, IsToldInWholeMinutesOrHours)
{
    // The expected fragments are English, so the language is fixed first.
    appLanguage().set(Language::en);
    const auto server = std::make_shared<RefusingServer>();
    Http::setTransport(server);
    // Minutes are rounded up, so 90 s reads as 2, with a minimum of 1 and a maximum of 59: 3599 s
    // does not become 60. Hours begin at 3600 s and stop at 5, even for a whole day.
    for (const auto& [seconds, shown] : {std::pair("0", "in 1 minute."),
                                         {"90", "in 2 min"},
                                         {"3599", "in 59 min"},
                                         {"3600", "for 1 hour."},
                                         {"7200", "2 hours"},
                                         {"86400", "5 hours"}}) {
        server->message = QByteArray("Auth locked: ") + seconds;
        EXPECT_EQ(await(recoverWithUsername(shirin)), passwordLocked);
        EXPECT_TRUE(passwordLockMessage().contains(shown)) << seconds;
    }
}
