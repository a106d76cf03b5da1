// Decides when the weak-link banner shows: once calls have been in flight for a while without a break.
#pragma once

#include "core/async/observable.h"

namespace UnstableLinkService {

const Observable<bool>& visible();

// Counts a call as in flight for as long as the result is kept.
Subscription watchCall();
// Shows the banner now, and keeps it up for as long as the result is kept.
Subscription pin();

} // namespace UnstableLinkService
