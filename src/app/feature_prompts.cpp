#include "app/feature_prompts.h"

void FeaturePrompts::install() {}

HomePrompts FeaturePrompts::forHome()
{
    return {
        .news =
            {
                // Match results

                // Ranking rewards

                // Wallet inbox

                // Hall-of-fame awards
            },
    };
}
