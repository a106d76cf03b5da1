/*
 * Reads the gift quota from a reply that may use either of two sets of field names, and turns the
 * remaining seconds into whole hours.
 */
#include "services/match/gift_quota.h"

#include "services/backend/rpc.h"

GiftQuota GiftQuota::fromJson(const Json& reply)
{
    // The older name counts only when the newer one is missing, so a "daily_blocked" of false wins
    // over a "blocked" of true.
    const auto field = [&](const char* name, const char* olderName) {
        return reply[name].isMissing() ? reply[olderName] : reply[name];
    };
    return {.dailyBlocked = field("daily_blocked", "blocked").valueOr(false),
            .resetsIn = std::chrono::seconds(field("daily_reset_remaining_sec", "cooldown_remaining_sec").valueOr(0))};
}

Task<ServerResult<GiftQuota>> GiftQuota::fetch()
{
    co_return (co_await Rpc::send("gift_quota")).read(fromJson);
}

int GiftQuota::hoursUntilReset() const
{
    // 3601 seconds give 2 hours; 0 seconds are raised to 1, and 90000 seconds, which are 25 hours,
    // are cut to 24.
    return std::clamp(static_cast<int>(std::chrono::ceil<std::chrono::hours>(resetsIn).count()), 1, 24);
}
