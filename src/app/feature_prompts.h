// The prompts that features show on their own: results, rewards, inbox items, awards and offers.
#pragma once

#include "features/home/home_prompts.h"

namespace FeaturePrompts {

// From now on each of them appears when its service reports something new.
void install();

HomePrompts forHome();

} // namespace FeaturePrompts
