// Shows the player a personal offer that they have not seen yet.
#pragma once

#include "services/promo/app_promo_prompt_queue.h"

Task<> presentShopPersonalOfferDialog(RunningPrompt running);
// Queues it, and ends when it has closed or there was none to show.
Task<> maybeShowShopPersonalOfferDialog();
