/*
 * Keeps an observable state and a timer for each free reward. syncFromServer() turns the remaining
 * seconds into a moment on the clock, and countDown() publishes the wait once a second until that
 * moment. claim() syncs again after the server has answered, so the new wait starts from there.
 */
#include "services/rewards/free_reward_service.h"

#include "core/async/timer.h"
#include "core/data/enum_names.h"
#include "core/process_wide.h"
#include "services/account/player_state_repository.h"
#include "services/backend/rpc.h"

namespace FreeRewardService {
namespace {

constexpr auto kindNames = enumNames<FreeRewardKind>("daily", "adVideo");

struct Reward {
    Observable<FreeRewardState> state;
    Timer nextSecond;
};

Reward& rewardOf(FreeRewardKind kind)
{
    // The entry is created on first use. A std::map does not move its elements, so the reference
    // that the timer's callback holds stays valid as others are added.
    return processWide<std::map<FreeRewardKind, Reward>>()[kind];
}

void countDown(Reward& reward, qint64 coins, const QDateTime& claimableAt)
{
    // Rounded up, so 1.2 seconds left show as 2 and the reward is not offered early; a moment
    // already past counts as 0. The wait is worked out anew from the clock at each tick, so late
    // ticks do not add up.
    const auto wait = std::chrono::ceil<std::chrono::seconds>(std::max(timeBetween(Clock::now(), claimableAt), 0ms));
    if (wait > 0s)
        reward.nextSecond.start(1s, [=, &reward] { countDown(reward, coins, claimableAt); });
    else
        reward.nextSecond.stop();
    reward.state.set({.available = wait == 0s, .wait = wait, .coins = coins});
}

} // namespace

const Observable<FreeRewardState>& state(FreeRewardKind kind)
{
    return rewardOf(kind).state;
}

Task<> syncFromServer()
{
    const auto reply = co_await Rpc::call("free_reward_get");
    for (const auto& entry : reply.valueOr({})["rewards"].objects()) {
        const auto kind = kindNames.parse(entry["kind"].raw().toString());
        if (!kind)
            continue;
        // A reward that does not say is taken as claimable, and one that is not claimable but
        // lacks its seconds gets a wait of 0, which also makes it available.
        const bool claimable = entry["claimable"].ifType<bool>().value_or(true);
        const int seconds = claimable ? 0 : entry["remaining_sec"].ifType<int>().value_or(0);
        countDown(rewardOf(*kind), entry["coins"].ifType<qint64>().value_or(0), Clock::now().addSecs(seconds));
    }
}

Task<ServerResult<qint64>> claim(FreeRewardKind kind)
{
    // Read before the calls, since the sync below may overwrite the state; it is the answer when
    // the reply names no coins.
    const auto coins = state(kind).value().coins;
    const auto reply = co_await Rpc::call("free_reward_claim", {{"kind", kindNames.nameOf(kind)}});
    if (reply)
        PlayerStateRepository::applyFromPurchase(*reply);
    // Runs after a refusal too, so the state shown follows the server either way.
    co_await syncFromServer();
    if (!isConfirmed(reply))
        co_return refusalIn(reply);
    co_return (*reply)["coins"].ifType<qint64>().value_or(coins);
}

void resetForSignOut()
{
    for (const auto kind : {FreeRewardKind::daily, FreeRewardKind::adVideo}) {
        // Stopped first, or the next tick would publish the old wait and coins again.
        rewardOf(kind).nextSecond.stop();
        rewardOf(kind).state.set({});
    }
}

} // namespace FreeRewardService
