// Announces the leaderboard prizes that are waiting, one dialog after another.
#pragma once

#include "services/promo/app_promo_prompt_queue.h"

// Queues the announcement, even during a match, once the home screen is ready for it.
Task<> maybeShowRankingRewardDialogs();
Task<> presentRankingRewardDialogs(RunningPrompt);
