/*
 * Runs sign-up and recovery as one screen whose m_step selects the texts, the submit action and
 * the way back. Registration needs only the Credentials step; recovery can also go through Phone
 * and Otp, and from there either into the game or on to ResetPassword. The submit actions run
 * inside whileBusy, and each success ends in finishAuth, which completes the backend start before
 * it replaces the screens.
 */
#include "features/sign_in/phone_auth_view_model.h"

#include "features/sign_in/sign_in_texts.h"
#include "services/auth/auth_texts.h"
#include "services/auth/sign_in_input.h"
#include "services/backend/backend_bootstrap.h"
#include "services/navigation/navigator.h"
#include "widgets/text/common_texts.h"

PhoneAuthViewModel::PhoneAuthViewModel(PhonePrecheckMode mode)
    : ScreenViewModel({.view = "SignIn/PhoneAuthScreen"})
    , m_mode(mode)
{
}

PhoneAuthViewModel::Wording PhoneAuthViewModel::wording() const
{
    using namespace SignInTexts;
    const bool forgot = m_codePurpose == CodePurpose::newPassword;
    switch (m_step) {
    case Credentials:
        if (registering())
            return {signUp(), signUpIntro(), createAccount(), "person_add"};
        return {recover(), recoverIntro(), signIn(), "login"};
    case Phone:
        if (forgot)
            return {SignInTexts::forgotPassword(), forgotIntro(), CommonTexts::sendCode(), "sms"};
        return {oneTimeCode(), oneTimeCodeIntro(), CommonTexts::sendCode(), "sms"};
    case Otp: {
        // A number that can't be normalized is shown as it was typed.
        const auto normal = PhoneIdentity::normalize(m_phone.text());
        const auto sentTo = CommonTexts::codeSentTo(normal ? PhoneIdentity::localDisplay(*normal) : m_phone.text());
        return {CommonTexts::verificationCode(), sentTo, forgot ? CommonTexts::proceed() : signIn(),
                forgot ? "arrow_forward" : "login"};
    }
    case ResetPassword:
        break;
    }
    // ResetPassword leaves the switch to reach this. The username is named only if the session
    // gave one.
    const auto intro = m_resetUsername.isEmpty() ? newPasswordIntro() : newPasswordFor(m_resetUsername);
    return {newPassword(), intro, confirmAndSignIn(), "login"};
}

QString PhoneAuthViewModel::backLabel() const
{
    return m_step == Otp ? CommonTexts::editNumber() : CommonTexts::back();
}

QString PhoneAuthViewModel::forgotLabel() const
{
    return m_step == Credentials && m_forgotLinkShown ? SignInTexts::forgotPassword() : QString();
}

QString PhoneAuthViewModel::oneTimeCodeLabel() const
{
    return m_step == Credentials && !registering() ? SignInTexts::oneTimeCode() : QString();
}

void PhoneAuthViewModel::submit()
{
    // Indexed by m_step, so the order must match Step: Otp is 2 and picks submitOtp.
    constexpr std::array submissions{&PhoneAuthViewModel::submitCredentials, &PhoneAuthViewModel::requestPhoneOtp,
                                     &PhoneAuthViewModel::submitOtp, &PhoneAuthViewModel::submitNewPassword};
    if (!m_busy)
        whileBusy((this->*submissions[m_step])());
}

// Goes back one step at a time from Otp to Phone to Credentials, and then closes. ResetPassword
// skips to Credentials, because by then the code has signed the player in and that sign-in has to
// be given up first.
void PhoneAuthViewModel::stepBack()
{
    switch (m_step) {
    case Credentials:
        return close();
    case Phone:
        m_phone.setError({});
        return update(m_step, Credentials);
    case Otp:
        m_code.clear();
        return update(m_step, Phone);
    case ResetPassword:
        if (!m_busy)
            whileBusy(abandonReset());
    }
}

// m_busy is still set while finishAuth calls replaceAll, so a close during that call doesn't
// abandon the sign-in just completed.
void PhoneAuthViewModel::onClosed()
{
    endOwnedWork();
    // Leaving by the system back action must not keep the code's sign-in any more than the button does.
    if (m_step == ResetPassword && !m_busy)
        AuthRepository::abandonSignIn();
}

void PhoneAuthViewModel::openPhoneOtp(CodePurpose purpose)
{
    if (m_busy)
        return;
    m_codePurpose = purpose;
    // Drops what an earlier attempt left behind, but keeps the phone number's text.
    m_resetUsername.clear();
    m_password.clear();
    m_phone.setError({});
    m_code.setError({});
    update(m_step, Phone);
}

bool PhoneAuthViewModel::checkCredentials()
{
    // Both checks run before they are combined, so a bad username doesn't keep the password from
    // being checked.
    const bool usernameOk =
        m_username.require(UsernameIdentity::isValid(m_username.text()), AuthTexts::invalidUsername());
    // Only registration applies the strength rule; recovery just refuses a blank password, so
    // three spaces fail here.
    const bool passwordOk = registering()
        ? m_password.require(PhoneIdentity::isPasswordValid(m_password.text()), AuthTexts::weakPassword())
        : m_password.require(!m_password.text().trimmed().isEmpty(), AuthTexts::passwordMissing());
    return usernameOk && passwordOk;
}

void PhoneAuthViewModel::showCredentialsFailure(PhoneAuthResult result)
{
    using enum PhoneAuthResult;
    // A password too weak to have been registered is simply the wrong one.
    if (result == weakPassword && !registering())
        result = wrongCredentials;
    // Failures about the name go to the username field, and all others, wrongCredentials included,
    // to the password field.
    auto& field = result == invalidUsername || result == alreadyRegistered ? m_username : m_password;
    field.setError(AuthTexts::messageFor(result));
    if (!registering() && (result == wrongCredentials || result == passwordLocked))
        update(m_forgotLinkShown, true);
}

Task<> PhoneAuthViewModel::submitCredentials()
{
    if (!checkCredentials())
        co_return;
    const UsernameCredentials credentials{.username = m_username.text(), .password = m_password.text()};
    const auto signIn = registering() ? AuthRepository::registerWithUsername : AuthRepository::recoverWithUsername;

    // The sign-in call is made only after the precheck succeeds, and result keeps whichever
    // failure came first.
    auto result = co_await AuthRepository::precheckUsernameCredentials(m_mode, credentials);
    if (result == PhoneAuthResult::success)
        result = co_await signIn(credentials);
    if (result == PhoneAuthResult::success)
        co_await finishAuth();
    else
        showCredentialsFailure(result);
}

Task<> PhoneAuthViewModel::requestPhoneOtp()
{
    if (!m_phone.require(PhoneIdentity::isValid(m_phone.text()), AuthTexts::invalidPhone()))
        co_return;
    const auto result = co_await AuthRepository::requestSmsOtp(m_phone.text());
    if (!m_phone.require(result == PhoneAuthResult::success, AuthTexts::messageFor(result)))
        co_return;
    // A code typed for an earlier message must not wait in the field for the new one.
    m_code.clear();
    update(m_step, Otp);
}

Task<> PhoneAuthViewModel::submitOtp()
{
    if (!m_code.require(PhoneIdentity::isSmsCodeValid(m_code.text()), AuthTexts::invalidCode()))
        co_return;
    const auto result = co_await AuthRepository::loginWithOtp(m_phone.text(), m_code.text());
    if (!m_code.require(result == PhoneAuthResult::success, AuthTexts::messageFor(result)))
        co_return;
    // For a new password the flow stops short of finishAuth, although loginWithOtp has already
    // succeeded.
    if (m_codePurpose == CodePurpose::signIn)
        co_return co_await finishAuth();

    m_resetUsername = (co_await AuthRepository::usernameFromSession()).value_or(QString());
    // The same field served the Credentials step, so the old password must not show up as the new
    // one.
    m_password.clear();
    update(m_step, ResetPassword);
}

Task<> PhoneAuthViewModel::submitNewPassword()
{
    if (!m_password.require(PhoneIdentity::isPasswordValid(m_password.text()), AuthTexts::weakPassword()))
        co_return;
    const auto result = co_await AuthRepository::resetPassword(m_password.text());
    if (result == PhoneAuthResult::success)
        co_await finishAuth();
    else
        m_password.setError(result == PhoneAuthResult::weakPassword ? AuthTexts::weakPassword() : AuthTexts::failed());
}

Task<> PhoneAuthViewModel::finishAuth()
{
    co_await BackendBootstrap::completeAfterAuth();
    Navigator::replaceAll(Routes::signedIn);
}

Task<> PhoneAuthViewModel::abandonReset()
{
    // Awaited before the step changes, so the credentials form returns only once the code's
    // sign-in has been dropped.
    co_await AuthRepository::abandonSignIn();
    m_password.clear();
    m_resetUsername.clear();
    update(m_step, Credentials);
}

// The only place that changes m_busy. It doesn't test the flag itself, so submit and stepBack do
// so before they call it.
Task<> PhoneAuthViewModel::whileBusy(Task<> work)
{
    update(m_busy, true);
    co_await work;
    update(m_busy, false);
}
