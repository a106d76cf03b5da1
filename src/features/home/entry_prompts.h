// The greetings and the news that a player is shown, one after the other, on arriving home.
#pragma once

#include "features/home/home_prompts.h"

// They stop between two steps once `home` has expired.
Task<> presentEntryPrompts(RunningPrompt running, HomePrompts prompts, std::weak_ptr<const void> home);
