// Removes every trace of the account from this device when the player signs out.
#pragma once

#include "core/async/event.h"

namespace LocalAccountCacheService {

void clearForSignOut();

// For features that hold account data in memory. The preferences have been wiped by then.
const Event<>& cleared();

} // namespace LocalAccountCacheService
