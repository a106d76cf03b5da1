// Shows the results of matches that ended while the player was away from the table, one after another.
#pragma once

#include "services/promo/app_promo_prompt_queue.h"

// Queues them when the home screen is ready for them.
void maybeShowDeferredMatchResultDialogs();
Task<> presentDeferredMatchResultDialogs(RunningPrompt running);
