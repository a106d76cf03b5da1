// The calls around a rewarded video and the academy's reward.
#pragma once

#include "core/async/task.h"
#include "services/backend/server_result.h"

namespace RewardsRepository {

Task<RpcResult> adSessionStart(QString kind, QString levelId = {});
Task<bool> adSessionComplete();
Task<RpcResult> adSessionClaim();

Task<RpcResult> academyRewardGet();
Task<RpcResult> academyRewardClaim(int lessonCount);

} // namespace RewardsRepository
