/*
 * Checks the username and password, links them to the account, and syncs the player state before
 * accepting the dialog. submit() starts send() only when none is running, and a failure releases
 * the form with an error at the field concerned.
 */
#include "features/settings/account/link_username_view_model.h"

#include "services/account/player_state_repository.h"
#include "services/auth/auth_repository.h"
#include "services/auth/auth_texts.h"
#include "services/auth/sign_in_input.h"

LinkUsernameViewModel::LinkUsernameViewModel()
    : ScreenViewModel({.view = "Settings/LinkUsernameDialog",
                       .kind = ScreenOptions::Kind::dialog,
                       .veil = 0.82,
                       .dismissible = false})
{
}

void LinkUsernameViewModel::submit()
{
    if (!m_busy)
        send();
}

Task<> LinkUsernameViewModel::send()
{
    // Both checks run before either result is used, so two bad fields show their errors together.
    const bool usernameOk =
        m_username.require(UsernameIdentity::isValid(m_username.text()), AuthTexts::invalidUsername());
    const bool passwordOk =
        m_password.require(PhoneIdentity::isPasswordValid(m_password.text()), AuthTexts::weakPassword());
    if (!usernameOk || !passwordOk)
        co_return;

    update(m_busy, true);
    const auto result =
        co_await AuthRepository::linkUsername({.username = m_username.text(), .password = m_password.text()});
    if (isClosed())
        co_return;
    if (result == PhoneAuthResult::success) {
        // m_busy is still set here, which blocks another submission during the sync.
        co_await PlayerStateRepository::syncAndApply();
        if (!isClosed())
            accept();
        co_return;
    }
    update(m_busy, false);
    using enum PhoneAuthResult;
    // Errors about the name go to the username field; the rest, including general failures, appear
    // at the password.
    if (result == invalidUsername || result == alreadyRegistered)
        m_username.setError(AuthTexts::messageFor(result));
    else
        m_password.setError(result == weakPassword ? AuthTexts::weakPassword() : AuthTexts::failed());
}
