// The calls around a rewarded video, the academy's reward and an invitation code.
#pragma once

#include "core/async/task.h"
#include "services/backend/server_result.h"

namespace RewardsRepository {

Task<RpcResult> adSessionStart(QString kind, QString levelId = {});
Task<bool> adSessionComplete();
Task<RpcResult> adSessionClaim();

Task<RpcResult> academyRewardGet();
Task<RpcResult> academyRewardClaim(int lessonCount);

Task<RpcResult> referralApply(const QString& code);

} // namespace RewardsRepository
