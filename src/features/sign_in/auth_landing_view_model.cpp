/*
 * Leads from the landing screen to the phone screen in the wanted mode, or signs the player in as
 * a guest. While a guest sign-in runs, m_busy shuts out both ways.
 */
#include "features/sign_in/auth_landing_view_model.h"

#include "features/sign_in/phone_auth_view_model.h"
#include "features/sign_in/sign_in_texts.h"
#include "services/auth/auth_texts.h"
#include "services/backend/backend_bootstrap.h"
#include "services/navigation/navigator.h"

AuthLandingViewModel::AuthLandingViewModel()
    : ScreenViewModel({.view = "SignIn/AuthLandingScreen"})
{
}

QString AuthLandingViewModel::signUpLabel() const
{
    return SignInTexts::signUp();
}

QString AuthLandingViewModel::recoverLabel() const
{
    return SignInTexts::recover();
}

void AuthLandingViewModel::openPhoneFlow(PhonePrecheckMode mode)
{
    if (!m_busy)
        Navigator::show<PhoneAuthViewModel>(mode);
}

Task<> AuthLandingViewModel::continueAsGuest()
{
    if (m_busy)
        co_return;
    m_error.clear();
    update(m_busy, true);

    const auto result = co_await AuthRepository::signInAsGuest();
    if (result == GuestSignInResult::success) {
        co_await BackendBootstrap::completeAfterAuth();
        Navigator::replaceAll(Routes::signedIn);
        // m_busy stays set on success, so nothing else can be started here while the screens are
        // replaced.
        co_return;
    }
    // Written before m_busy falls, so the text is ready when the buttons return.
    m_error = result == GuestSignInResult::dailyLimitReached ? SignInTexts::guestLimit() : AuthTexts::failed();
    update(m_busy, false);
}
