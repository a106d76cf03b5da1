/*
 * Keeps the list of ranking rewards still to be announced and signals when one can be shown. Lists
 * come from the repeated poll and from account synchronisations, and both paths go through
 * applyFromServer, which filters them and schedules a prompt. Acknowledged ids are remembered so
 * that a late reply cannot bring a reward back. Clearing the local account cache empties both the
 * rewards and those ids.
 */
#include "services/ranking/ranking_pending_service.h"

#include "core/async/frames.h"
#include "core/async/timer.h"
#include "core/async/waiting.h"
#include "core/process_wide.h"
#include "services/account/local_account_cache_service.h"
#include "services/account/player_state_repository.h"
#include "services/backend/nakama_client_service.h"
#include "services/game/match_result_pending_service.h"
#include "services/ranking/ranking_repository.h"
#include "services/wallet/wallet_sync_service.h"

// An unknown period reads as daily, and a prize type other than "cup" as coin. A missing prize
// reads as 0, which applyFromServer then drops.
RankingPendingItem RankingPendingItem::fromJson(const Json& json)
{
    return {
        .id = json["id"].text(),
        .period = rankingPeriodNames.parse(json["period"].text()).value_or(RankingPeriod::daily),
        .rank = json["rank"].valueOr(0),
        .prize = json["prize"].valueOr<qint64>(0),
        .prizeType = json["prize_type"].text() == "cup" ? RankingPrizeType::cup : RankingPrizeType::coin,
    };
}

namespace RankingPendingService {
namespace {

constexpr auto pollPeriod = 3s;

struct State : Owner {
    std::vector<RankingPendingItem> pending;
    // A reply that was under way during an acknowledgement still lists the reward.
    QStringList acknowledged;
    Timer poll;
    SingleFlight<> prompt;
    Event<> promptDue;

    State()
    {
        watch(PlayerStateRepository::rankingRewardsReceived(), applyFromServer);
        watch(LocalAccountCacheService::cleared(), [this] {
            pending.clear();
            acknowledged.clear();
        });
    }
};

State& state()
{
    return processWide<State>();
}

bool canPrompt()
{
    return MatchResultPendingService::homeReady() && !pending().empty();
}

Task<> promptAfterFrame()
{
    co_await Frames::next();
    // Checked again after the wait, since the reward may have been acknowledged or the home screen
    // may no longer be ready.
    if (canPrompt())
        state().promptDue.notify();
}

Task<> pollOnce()
{
    if (!NakamaClientService::hasSession())
        co_return;
    co_await refresh();
    // The server has paid the prize already.
    if (!pending().empty())
        co_await WalletSyncService::syncAndApply();
}

} // namespace

void startPolling()
{
    state().poll.startRepeating(pollPeriod, [] { pollOnce(); });
}

Task<> refresh()
{
    applyFromServer(co_await RankingRepository::pending());
}

void applyFromServer(const Json& rewards)
{
    // The new list replaces the old one entirely, so a reward that the server no longer lists
    // disappears here too.
    state().pending = readEach(rewards, RankingPendingItem::fromJson);
    // An entry with an empty id has to go because `acknowledge` ignores such an id, so the reward
    // could not be dismissed. One with a prize of 0 or less has nothing to announce.
    std::erase_if(state().pending, [](const auto& reward) {
        return reward.id.isEmpty() || reward.prize <= 0 || state().acknowledged.contains(reward.id);
    });
    schedulePromptIfNeeded();
}

const std::vector<RankingPendingItem>& pending()
{
    return state().pending;
}

// The id is taken by value because it is used after a wait. A reference into the pending list
// could dangle by then, as applyFromServer may have replaced that list.
Task<> acknowledge(QString id)
{
    if (id.isEmpty())
        co_return;
    // The id is remembered only once the server has confirmed it. After a failure the filter must
    // let the reward through again, so that the player can acknowledge it another time.
    if (co_await RankingRepository::acknowledge(id))
        state().acknowledged << id;
    std::erase_if(state().pending, [&](const auto& reward) { return reward.id == id; });
}

void schedulePromptIfNeeded()
{
    // Asking before the wait spares a frame callback when there is nothing to show. A reward that
    // arrives before the home screen is ready needs another call to be announced, which the next
    // applied list brings.
    if (canPrompt())
        state().prompt.run(promptAfterFrame);
}

const Event<>& promptDue()
{
    return state().promptDue;
}

} // namespace RankingPendingService
