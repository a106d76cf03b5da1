/*
 * Wraps the server's leaderboard procedures, so that callers get a snapshot, the pending rewards
 * or a yes or no.
 */
#include "services/ranking/ranking_repository.h"

#include "services/backend/rpc.h"

namespace RankingRepository {
namespace {

constexpr int listLimit = 100;

} // namespace

Task<ServerResult<RankingSnapshot>> list(RankingPeriod period)
{
    const auto reply =
        co_await Rpc::call("ranking_list", {{"period", rankingPeriodNames.nameOf(period)}, {"limit", listLimit}});
    co_return reply.read([&](const Json& board) { return RankingSnapshot::fromJson(period, board); });
}

Task<Json> pending()
{
    // A failed call is replaced by an empty value, so looking up "rewards" then finds nothing
    // instead of failing.
    co_return (co_await Rpc::call("ranking_pending")).valueOr({})["rewards"];
}

Task<bool> acknowledge(QString rewardId)
{
    co_return static_cast<bool>(co_await Rpc::send("ranking_ack", {{"id", rewardId}}));
}

} // namespace RankingRepository
