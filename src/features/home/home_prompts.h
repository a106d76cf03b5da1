// The prompts of other features that the home screen runs. The app hands them over, as it alone knows those features.
#pragma once

#include "services/promo/app_promo_prompt_queue.h"

struct HomePrompt {
    // Shows whatever is waiting, as a step of the running entry prompts.
    PromptJob present;
    // Queues it as a prompt of its own, when something is waiting.
    std::function<void()> maybeShow;
};

struct HomePrompts {
    // What the server has reported, in the order in which it is shown: match results, ranking rewards, the wallet
    // inbox, hall-of-fame awards.
    std::vector<HomePrompt> news;
    HomePrompt personalOffer;
};
