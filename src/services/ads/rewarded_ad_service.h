// Shows a rewarded video and has the server confirm that it was watched.
#pragma once

#include "core/async/task.h"
#include "core/data/json.h"

enum class RewardedAdOutcome { rewarded, dismissed, unavailable };

struct RewardedAdClaimResult {
    RewardedAdOutcome outcome = RewardedAdOutcome::unavailable;
    // The server's confirmation, which every `rewarded` has.
    Json claim;
};

namespace RewardedAdService {

inline constexpr auto gameplayKind = "gameplay";
inline constexpr auto freeRewardKind = "free_reward";

Task<RewardedAdClaimResult> watchAndClaim(QString kind, QString levelId = {});

// Tells the player in a toast why a video has brought nothing.
void explainFailure(RewardedAdOutcome outcome);

} // namespace RewardedAdService
