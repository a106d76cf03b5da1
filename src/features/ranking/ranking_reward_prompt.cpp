/*
 * Queues one prompt that walks through the pending rewards, showing a dialog for each and
 * acknowledging it once confirmed. When the walk ends, a timer asks the pending service whether
 * another prompt is needed.
 */
#include "features/ranking/ranking_reward_prompt.h"

#include "core/async/timer.h"
#include "core/process_wide.h"
#include "features/ranking/ranking_reward_view_model.h"
#include "services/game/match_result_pending_service.h"
#include "services/navigation/navigator.h"

namespace {

constexpr auto repromptDelay = 400ms;

// Held process-wide, so the timer outlives the coroutine that starts it.
struct State {
    Timer reprompt;
};

bool isPending(const QString& id)
{
    const auto& pending = RankingPendingService::pending();
    return std::ranges::find(pending, id, &RankingPendingItem::id) != pending.end();
}

} // namespace

Task<> maybeShowRankingRewardDialogs()
{
    if (MatchResultPendingService::homeReady())
        co_await AppPromoPromptQueue::enqueue("ranking-rewards", presentRankingRewardDialogs,
                                              {.bypassFocusGate = true});
}

Task<> presentRankingRewardDialogs(RunningPrompt)
{
    if (RankingPendingService::pending().empty())
        co_await RankingPendingService::refresh();

    // A copy, because the poll replaces the list while the dialogs are open.
    for (const auto rewards = RankingPendingService::pending(); const auto& reward : rewards) {
        // The copy may be outdated by now, so a reward that has left the live list is skipped.
        if (!isPending(reward.id))
            continue;
        // Without a confirmation the walk stops, and this reward and the later ones stay
        // unacknowledged.
        if (co_await Navigator::show<RankingRewardViewModel>(reward) != true)
            break;
        co_await RankingPendingService::acknowledge(reward.id);
    }
    processWide<State>().reprompt.start(repromptDelay, RankingPendingService::schedulePromptIfNeeded);
}
