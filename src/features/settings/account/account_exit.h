// Signing out and deleting the account. Both go on when the settings close, and both end on the entry screens, for
// a page that stayed behind would belong to an account that is gone.
#pragma once

#include "core/async/task.h"

namespace AccountExit {

Task<> signOut();
// False, with the player still signed in, when the server did not delete the account.
Task<bool> deleteAccount();

} // namespace AccountExit
