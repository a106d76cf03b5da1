// The server's procedures for the leaderboards and their prizes.
#pragma once

#include "core/async/task.h"
#include "services/backend/server_result.h"
#include "services/ranking/ranking_snapshot.h"

namespace RankingRepository {

Task<ServerResult<RankingSnapshot>> list(RankingPeriod period);
// An array of rewards; absent after a failure.
Task<Json> pending();
// Whether the server has heard of it.
Task<bool> acknowledge(QString rewardId);

} // namespace RankingRepository
