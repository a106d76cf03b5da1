/*
 * Polls the server for the player's lock and publishes what follows from the answer. Timer ticks,
 * notifications and the end of a game lead to `refresh`, which runs one `fetchStatus` at a time;
 * `apply` then stores the reply and sets both observables. The match recorded by
 * `ActiveMatchSessionService` is sent along as the one to resume, and also decides whether a held
 * lock blocks this device.
 */
#include "services/game/gameplay_lock_service.h"

#include "core/async/timer.h"
#include "core/async/waiting.h"
#include "core/process_wide.h"
#include "services/auth/auth_repository.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/backend/rpc.h"
#include "services/focus/game_focus_service.h"
#include "services/game/active_match_session_service.h"

namespace GameplayLockService {
namespace {

constexpr auto idlePollPeriod = 2s;
constexpr auto inMatchPollPeriod = 10s;
constexpr std::array lockChangedCodes{1101, 1102};

struct LockStatus {
    QString matchId;
    QString resumableMatchId;
    bool heldByOther = false;

    static LockStatus fromJson(const Json& reply)
    {
        // Only a real `true` counts. A lock without `is_holder` is therefore held by another,
        // while a reply without `locked` is no lock at all.
        return {reply["match_id"].text().trimmed(), reply["resumable_match_id"].text().trimmed(),
                reply["locked"].ifType<bool>() == true && reply["is_holder"].ifType<bool>() != true};
    }
};

struct State {
    Observable<bool> locked;
    Observable<QString> liveMatchId;
    LockStatus status;
    SingleFlight<bool> refreshing;
    Timer poll;
    Subscription onFocus;
    Subscription onNotification;
};

State& state()
{
    return processWide<State>();
}

QString recordedMatchId()
{
    const auto record = ActiveMatchSessionService::readSnapshot();
    return record ? record->matchId : QString();
}

void apply(const LockStatus& status)
{
    // Stored first, because `activeMatchId` below reads it.
    state().status = status;
    // A match that was started here counts as ours even before its lock has caught up.
    const bool blocked = status.heldByOther && (status.matchId.isEmpty() || status.matchId != recordedMatchId());
    // `activeMatchId` gives either of the two ids, so this turns true only when the reply names no
    // match at all.
    state().locked.set(blocked && activeMatchId().isEmpty());
    // During a game the published id is left as it was, unless another device has taken the lock.
    if (blocked || !GameFocusService::isActive())
        state().liveMatchId.set(activeMatchId());
}

Task<bool> fetchStatus()
{
    const auto recorded = recordedMatchId();
    QJsonObject payload;
    // The recorded match goes before the one last heard of. With neither, the field is left out.
    if (const auto candidate = recorded.isEmpty() ? activeMatchId() : recorded; !candidate.isEmpty())
        payload["resume_match_id"] = candidate;

    // A reply that failed or cannot be read leaves the last known status in force.
    const auto status = (co_await Rpc::callVerified("gameplay_lock_status", payload)).read(LockStatus::fromJson);
    if (status)
        apply(*status);
    co_return bool(status);
}

void schedule()
{
    // A running timer keeps its period, so this has to be called again whenever the focus changes.
    state().poll.startRepeating(GameFocusService::isActive() ? inMatchPollPeriod : idlePollPeriod, [] { refresh(); });
}

void onFocusChanged(GameFocusPhase phase)
{
    if (phase == GameFocusPhase::none)
        releaseForegroundLock();
    // Polling that was stopped must not be started again by a change of focus.
    if (state().poll.isActive())
        schedule();
}

void onNotification(const ServerNotification& notification)
{
    if (std::ranges::count(lockChangedCodes, notification.code) > 0)
        refresh();
}

} // namespace

const Observable<bool>& locked()
{
    return state().locked;
}

bool isLocked()
{
    return locked().value();
}

const Observable<QString>& liveMatchId()
{
    return state().liveMatchId;
}

// The match that holds the lock goes before one that could merely be resumed.
QString activeMatchId()
{
    const auto& status = state().status;
    return status.matchId.isEmpty() ? status.resumableMatchId : status.matchId;
}

void startPolling()
{
    state().onFocus = GameFocusService::phase().subscribe(onFocusChanged);
    state().onNotification = NakamaWebsocketService::notifications().subscribe(onNotification);
    if (!state().poll.isActive())
        schedule();
    refresh();
}

// Stops the timer only; the subscriptions to focus and notifications stay in the state.
void stopPolling()
{
    state().poll.stop();
}

Task<bool> refresh()
{
    if (state().refreshing.isRunning())
        co_return !activeMatchId().isEmpty();
    co_return co_await state().refreshing.run(fetchStatus);
}

Task<> releaseForegroundLock()
{
    if (!co_await AuthRepository::ensureSession())
        co_return;
    // The release has to come before the refresh, so that the status fetched next can already
    // reflect it.
    co_await Rpc::send("gameplay_lock_release");
    co_await refresh();
}

void forgetMatch(const QString& matchId)
{
    const auto gone = matchId.trimmed();
    // Both ids are checked, since `activeMatchId` would otherwise fall back to the second and
    // still name the match. Trimming matches how `fromJson` stores them.
    for (auto* known : {&state().status.matchId, &state().status.resumableMatchId}) {
        if (*known == gone)
            known->clear();
    }
    if (liveMatchId().value() == gone)
        state().liveMatchId.set({});
}

void resetForSignOut()
{
    stopPolling();
    state().status = {};
    state().locked.set(false);
    state().liveMatchId.set({});
}

} // namespace GameplayLockService
