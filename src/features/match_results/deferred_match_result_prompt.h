// Shows the results of matches that ended while the player was away from the table, one after another.
#pragma once

#include "services/promo/app_promo_prompt_queue.h"

// From now on they appear whenever the server reports one and the home screen is ready for it.
void installDeferredMatchResultAutoPrompt();
void maybeShowDeferredMatchResultDialogs();
Task<> presentDeferredMatchResultDialogs(RunningPrompt running);
