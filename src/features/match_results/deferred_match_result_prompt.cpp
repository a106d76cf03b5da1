/*
 * Shows pending match results through the promo queue, one dialog at a time, and acknowledges
 * those the player confirms. While a round runs, the service is marked as presenting; when it
 * ends, the mark is cleared and another round is scheduled after a short delay for whatever is
 * left.
 */
#include "features/match_results/deferred_match_result_prompt.h"

#include "core/async/waiting.h"
#include "features/match_results/deferred_match_result_view_model.h"
#include "services/backend/nakama_client_service.h"
#include "services/focus/game_focus_service.h"
#include "services/navigation/navigator.h"

#include <QScopeGuard>

namespace {

constexpr auto retryDelay = 400ms;

Task<> showAndAcknowledge(DeferredMatchResult result)
{
    // A result closed any other way is not acknowledged here. One without an id of its own is
    // acknowledged by its match id.
    if (co_await Navigator::show<DeferredMatchResultViewModel>(result) == true)
        co_await MatchResultPendingService::acknowledge(result.id.isEmpty() ? result.matchId : result.id);
}

// Compares both ids, so results with an empty id are still told apart by their match.
bool isPending(const DeferredMatchResult& result)
{
    return std::ranges::any_of(MatchResultPendingService::pending(), [&](const DeferredMatchResult& own) {
        return own.id == result.id && own.matchId == result.matchId;
    });
}

Task<> promptAgainShortly()
{
    co_await sleepFor(retryDelay);
    MatchResultPendingService::schedulePromptIfNeeded();
}

} // namespace

void maybeShowDeferredMatchResultDialogs()
{
    if (MatchResultPendingService::canPrompt())
        AppPromoPromptQueue::enqueue("match-results", presentDeferredMatchResultDialogs);
}

Task<> presentDeferredMatchResultDialogs(RunningPrompt running)
{
    // Checked again because the session or the home screen may have changed while this waited in
    // the queue.
    if (!NakamaClientService::hasSession() || !MatchResultPendingService::canPrompt())
        co_return;
    MatchResultPendingService::setPresenting(true);
    // Runs however the coroutine ends from here on, so the presenting mark cannot stay set after
    // an early exit.
    const auto done = qScopeGuard([] {
        MatchResultPendingService::setPresenting(false);
        promptAgainShortly();
    });

    // Walks over a copy, since the pending list can change during each wait; isPending then checks
    // the live list.
    for (const auto results = MatchResultPendingService::pending(); const auto& result : results) {
        if (isPending(result) && !GameFocusService::isActive())
            co_await running.enqueue("match-result-" + result.id,
                                     [result](auto) { return showAndAcknowledge(result); });
    }
}
