// What is remembered and what is charged on the way into a ranked match.
#pragma once

#include "core/async/task.h"
#include "hokm/gameplay_level.h"

namespace GameplayLevelInfoService {

bool hasSeen(GameplayLevelId id);
void markSeen(GameplayLevelId id);

} // namespace GameplayLevelInfoService

namespace GameplayRewardService {

bool canEnter(const GameplayLevel& level);
// Only shows the fee as paid. The server takes it with the seat, and then reports the true balance.
Task<> presentEntryFeeBeforeMatching(GameplayLevel level);

} // namespace GameplayRewardService
