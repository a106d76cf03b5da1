/*
 * Turns a matchmaking reply into a typed result and answers whether the search has failed or the
 * player is locked out. Both answers can draw on the status and on the refusals read from the
 * message, because a lock may show up in either.
 */
#include "services/matchmaking/matchmaking_queue_result.h"

#include "services/game/gameplay_lock_service.h"
#include "services/matchmaking/matchmaking_repository.h"

namespace {

// The names stand in the order of the enum's values, so a new status needs its name at the same
// position.
constexpr auto statusNames = enumNames<MatchmakingStatus>("waiting", "searching", "matched", "ready", "failed",
                                                          "stalled", "locked", "reconnecting");

} // namespace

MatchmakingQueueResult MatchmakingQueueResult::fromJson(const Json& reply)
{
    // An unknown status becomes waiting, and a reply without counts gives 0 people found and 0
    // seconds to wait.
    return {
        .status = statusNames.parse(reply["status"].text()).value_or(MatchmakingStatus::waiting),
        .matchId = reply["match_id"].text(),
        .slots = MatchmakingRepository::slotsFromServer(reply["slots"]),
        .humansFound = reply["humans_found"].valueOr(0),
        .waitRemaining = std::chrono::seconds(reply["wait_remaining_sec"].valueOr(0)),
        .lobbyEndUnix = reply["lobby_end_unix"].optional<qint64>(),
        .entryFee = reply["entry_fee"].optional<qint64>(),
        .coins = reply["balances"]["coins"].ifType<qint64>(),
        // Read for the words that the reason holds, never as a refused procedure's one word: hence no status.
        .refusals = ServerRefusals::read(0, reply["message"].text()).named,
        .isPlaying = reply["phase"].text() == "playing",
    };
}

bool MatchmakingQueueResult::isFailed() const
{
    // A lock counts as a failure even when the status says otherwise: waiting with a
    // gameplayLocked refusal is failed. Other refusals do not make a result failed by themselves.
    return status == MatchmakingStatus::failed || status == MatchmakingStatus::stalled || isLockedOut();
}

bool MatchmakingQueueResult::isLockedOut() const
{
    return status == MatchmakingStatus::locked || refusals.contains(ServerRefusal::gameplayLocked);
}
