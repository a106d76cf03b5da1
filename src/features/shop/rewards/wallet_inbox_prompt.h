// Shows the items of the wallet inbox, one after the other.
#pragma once

#include "services/promo/app_promo_prompt_queue.h"

Task<> presentWalletInboxDialogs(RunningPrompt running);
void maybeShowWalletInboxDialogs();
