/*
 * Offers linking, sign-out and deletion for the signed-in account, with its state read from
 * AuthMethodService. Sign-out and deletion each ask in a dialog first, then set the shared busy
 * flag and hand over to AccountExit. That flag keeps the two from running at once.
 */
#include "features/settings/account/account_section.h"

#include "features/settings/account/account_exit.h"
#include "features/settings/account/delete_account_view_model.h"
#include "features/settings/account/link_username_view_model.h"
#include "features/settings/account/sign_out_view_model.h"
#include "services/auth/auth_method_service.h"
#include "services/navigation/navigator.h"

AccountSection::AccountSection(QObject* parent)
    : ViewModel(parent)
{
    follow(AuthMethodService::method(), AuthMethodService::linkedPhone(), AuthMethodService::linkedUsername());
}

QString AccountSection::linkedUsername() const
{
    // Trimmed, so a value of blanks counts as not linked and linkUsername() still opens its
    // dialog.
    return AuthMethodService::linkedUsername().value().trimmed();
}

QString AccountSection::linkedPhone() const
{
    return AuthMethodService::linkedPhone().value().trimmed();
}

bool AccountSection::recoverable() const
{
    return AuthMethodService::hasRecoverableAccount();
}

void AccountSection::linkUsername()
{
    if (linkedUsername().isEmpty())
        Navigator::show<LinkUsernameViewModel>();
}

void AccountSection::linkPhone()
{
    if (linkedPhone().isEmpty())
        Navigator::push(Routes::linkPhoneDialog);
}

void AccountSection::signOut()
{
    if (!m_busy)
        confirmSignOut();
}

void AccountSection::deleteAccount()
{
    if (!m_busy)
        confirmDeletion();
}

Task<> AccountSection::confirmSignOut()
{
    // m_busy is tested again because another exit may have begun while the dialog was open. A
    // dialog closed without a confirmation ends here too.
    if (co_await Navigator::show<SignOutViewModel>(recoverable()) != true || m_busy)
        co_return;
    update(m_busy, true);
    // The page is replaced at the end, so busy stays.
    co_await AccountExit::signOut();
}

Task<> AccountSection::confirmDeletion()
{
    if (co_await Navigator::show<DeleteAccountViewModel>() != true || m_busy)
        co_return;
    update(m_busy, true);
    // Reset only after a failure, as success replaces the page.
    if (!co_await AccountExit::deleteAccount())
        update(m_busy, false);
}
