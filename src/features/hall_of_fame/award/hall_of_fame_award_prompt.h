// Announces newly earned cups one after another; the button of the last one leads into the hall of fame.
#pragma once

#include "services/promo/app_promo_prompt_queue.h"

// Queues the announcement when a cup is waiting and the home screen is ready for it.
Task<> maybeShowHallOfFameAwardDialogs();
Task<> presentHallOfFameAwardDialogs(RunningPrompt);
