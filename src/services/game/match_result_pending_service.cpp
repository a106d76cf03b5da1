/*
 * Queues the results that the server reports until they are acknowledged. `applyFromServer`
 * refills the list without those already seen, then a prompt is scheduled that waits one frame and
 * raises `promptDue` if `canPrompt` still holds. Acknowledged ids stay in `seen`, so a later
 * synchronisation cannot bring a result back.
 */
#include "services/game/match_result_pending_service.h"

#include "core/async/frames.h"
#include "core/async/waiting.h"
#include "core/process_wide.h"
#include "services/backend/rpc.h"
#include "services/focus/game_focus_service.h"

#include <QSet>

namespace MatchResultPendingService {
namespace {

struct Results {
    QList<DeferredMatchResult> pending;
    QSet<QString> seen;
    bool homeReady = false;
    bool presenting = false;
};

struct State {
    Results results;
    SingleFlight<> prompt;
    Event<> promptDue;
};

State& state()
{
    return processWide<State>();
}

Results& results()
{
    return state().results;
}

DeferredMatchResult readResult(const Json& json)
{
    return {
        .id = json["id"].text(),
        .matchId = json["match_id"].text(),
        .won = json["won"].valueOr(false),
        .coinDelta = json["coin_delta"].valueOr<qint64>(0),
        .cupDelta = json["cup_delta"].valueOr<qint64>(0),
    };
}

// `seen` may hold either kind of id, so both are looked up. An empty one never matches, because
// `acknowledge` adds none.
bool wasSeen(const DeferredMatchResult& result)
{
    return results().seen.contains(result.id) || results().seen.contains(result.matchId);
}

Task<> promptAfterFrame()
{
    co_await Frames::next();
    // Asked again because a game may have started, or the results been shown, during the frame.
    if (canPrompt())
        state().promptDue.notify();
}

} // namespace

void applyFromServer(const Json& list)
{
    results().pending.clear();
    for (const auto& entry : list.objects()) {
        const auto result = readResult(entry);
        // A result without any id could never be acknowledged and would stay in the list for good.
        if (!(result.id.isEmpty() && result.matchId.isEmpty()) && !wasSeen(result))
            results().pending << result;
    }
    schedulePromptIfNeeded();
}

const QList<DeferredMatchResult>& pending()
{
    return results().pending;
}

bool hasUnpromptedItems()
{
    return !pending().isEmpty();
}

Task<> acknowledge(QString id)
{
    id = id.trimmed();
    if (id.isEmpty())
        co_return;
    results().seen << id;
    results().pending.removeIf(wasSeen);
    co_await Rpc::call("match_result_ack", {{"id", id}});
}

void setHomeReady(bool ready)
{
    // Only stores the flag; a prompt that it makes possible still needs a call to
    // `schedulePromptIfNeeded`.
    results().homeReady = ready;
}

bool homeReady()
{
    return results().homeReady;
}

void setPresenting(bool presenting)
{
    results().presenting = presenting;
}

bool canPrompt()
{
    return homeReady() && !GameFocusService::isActive() && hasUnpromptedItems() && !results().presenting;
}

void schedulePromptIfNeeded()
{
    if (canPrompt())
        state().prompt.run(promptAfterFrame);
}

const Event<>& promptDue()
{
    return state().promptDue;
}

void resetForSignOut()
{
    // The event is not part of `Results`, so it is left in place.
    results() = {};
}

} // namespace MatchResultPendingService
