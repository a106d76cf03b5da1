/*
 * Sends the calls for rewarded videos and for the academy's reward. The video calls go through
 * loggedCall(), which logs the request before sending and a chosen part of the reply after it; the
 * academy calls go straight to the server.
 */
#include "services/rewards/rewards_repository.h"

#include "core/logging/app_logger.h"
#include "services/backend/rpc.h"

namespace RewardsRepository {
namespace {

// Logs the request, and the named fields of its reply.
Task<RpcResult> loggedCall(QString id, QJsonObject payload, QStringList loggedFields)
{
    // The arguments are taken by value because callers return this task without waiting for it,
    // and their own locals are gone before the reply arrives.
    LogContext request{.component = "RewardsRepo"};
    auto response = request;
    for (const auto& [key, value] : Json(payload).members())
        setField(request.extra, key, value.raw());
    AppLogger::info(id, request);

    const auto reply = co_await Rpc::call(id, payload);
    for (const auto& key : loggedFields) {
        // After a failed call there are no fields to find, so the response is still logged, but
        // without any.
        if (const auto value = reply.valueOr({})[key]; !value.isMissing())
            setField(response.extra, key, value.raw());
    }
    AppLogger::info(id + " response", response);
    co_return reply;
}

} // namespace

Task<RpcResult> adSessionStart(QString kind, QString levelId)
{
    QJsonObject payload{{"kind", kind}};
    // The field is left out altogether when there is no level.
    if (!levelId.isEmpty())
        payload["level_id"] = levelId;
    return loggedCall("ad_session_start", payload, {"ok", "placement_id"});
}

Task<bool> adSessionComplete()
{
    co_return isConfirmed(co_await loggedCall("ad_session_complete", {}, {"ok"}));
}

Task<RpcResult> adSessionClaim()
{
    return loggedCall("ad_session_claim", {}, {"ok", "kind", "already"});
}

Task<RpcResult> academyRewardGet()
{
    return Rpc::call("academy_reward_get");
}

Task<RpcResult> academyRewardClaim(int lessonCount)
{
    return Rpc::call("academy_reward_claim", {{"lesson_count", lessonCount}});
}

} // namespace RewardsRepository
