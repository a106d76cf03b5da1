/*
 * Queues one job that goes through the waiting cups dialog by dialog and follows the answer to the
 * last. The pending list is read anew on each turn, not copied at the start.
 */
#include "features/hall_of_fame/award/hall_of_fame_award_prompt.h"

#include "features/hall_of_fame/award/hall_of_fame_award_view_model.h"
#include "services/game/match_result_pending_service.h"
#include "services/hall_of_fame/hall_of_fame_service.h"
#include "services/navigation/navigator.h"

Task<> maybeShowHallOfFameAwardDialogs()
{
    // Over the splash, a dialog would be swept away unread and still be acknowledged. The home screen asks again.
    if (MatchResultPendingService::homeReady() && !HallOfFameService::unpromptedPending().empty())
        co_await AppPromoPromptQueue::enqueue("hall-of-fame-awards", presentHallOfFameAwardDialogs);
}

Task<> presentHallOfFameAwardDialogs(RunningPrompt)
{
    std::optional<bool> wantsHall;
    while (!HallOfFameService::unpromptedPending().empty()) {
        const auto award = HallOfFameService::unpromptedPending().front();
        // The loop relies on this to take the award off the list; otherwise front() would return
        // it again.
        HallOfFameService::markPrompted(award.id);
        wantsHall = co_await Navigator::show<HallOfFameAwardViewModel>(award);
        co_await HallOfFameService::acknowledge(award.id);
    }
    // No answer counts as a no.
    if (wantsHall == true)
        Navigator::push(Routes::hallOfFame);
}
