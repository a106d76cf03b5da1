/*
 * Both tasks await the auth repository before they change pages; a failed deletion returns first,
 * so the pages stay as they are.
 */
#include "features/settings/account/account_exit.h"

#include "services/auth/auth_repository.h"
#include "services/navigation/navigator.h"

namespace AccountExit {

Task<> signOut()
{
    co_await AuthRepository::signOut();
    Navigator::replaceAll(Routes::entry);
}

Task<bool> deleteAccount()
{
    if (!co_await AuthRepository::deleteAccount())
        co_return false;
    Navigator::replaceAll(Routes::entry);
    co_return true;
}

} // namespace AccountExit
