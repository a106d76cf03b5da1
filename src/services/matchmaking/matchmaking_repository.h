// The two calls of the ranked queue, and the seat lists that it and the lobby send.
#pragma once

#include "core/async/task.h"
#include "hokm/gameplay_level.h"
#include "hokm/matching_player_slot.h"
#include "services/backend/server_result.h"

namespace MatchmakingRepository {

Task<RpcResult> queueJoin(const QStringList& excludedMatchIds, const GameplayLevel& level);
Task<RpcResult> queueLeave(const GameplayLevel& level);

// With the local profile in the player's own slot. Throws JsonError.
MatchingSlots slotsFromServer(const Json& players);
bool slotsAreComplete(const MatchingSlots& slots);
// The incoming list, unless it is empty or has lost every seated player.
MatchingSlots mergeSlots(const MatchingSlots& current, const MatchingSlots& incoming);
// The player, and a placeholder for every other seat.
MatchingSlots initialSearchingSlots(const GameplayLevel& level);

} // namespace MatchmakingRepository
