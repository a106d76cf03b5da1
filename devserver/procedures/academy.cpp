// The reward for finishing the academy, which each player gets once.
#include "devserver/procedures/family.h"

namespace devserver {
namespace {

constexpr int lessonCount = 13;
constexpr int rewardXp = 325;

bool hasClaimed(const Account& account)
{
    // A player who has never claimed has no such member, and that reads as false.
    return account.stateOf("academy").value("claimed").toBool();
}

QJsonObject claimReward(const Call& call)
{
    // Both checks come before the first write, because a refusal undoes nothing. A count of 13
    // passes and 12 is refused.
    require(call.payload["lesson_count"].required<int>() >= lessonCount, Refusal::failedPrecondition,
            "lessons incomplete");
    require(!hasClaimed(call.account), Refusal::alreadyExists, "already claimed");
    call.account.state["academy"]["claimed"] = true;
    call.account.totalXp += rewardXp;
    // The progression is built after the XP is added, so the reply already includes the reward.
    return ok({{"xp", rewardXp}, {"progression", call.account.progressionJson()}});
}

QJsonObject getReward(const Call& call)
{
    return {{"claimed", hasClaimed(call.account)}};
}

const Registration academy({.procedures = {{"academy_reward_get", getReward}, {"academy_reward_claim", claimReward}}});

} // namespace
} // namespace devserver
