// A lobby's snapshot of its seats, as the matching screen reads it.
#include "fuzz/fuzz_environment.h"
#include "hokm/matching_player_slot.h"
#include "services/matchmaking/matchmaking_queue_result.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto json = jsonOf(data, size);
    if (!json)
        return 0;
    try {
        const auto snapshot = MatchmakingQueueResult::fromJson(*json);
        for (const bool threePlayers : {false, true})
            (void)MatchingPlayersData::fromMatchingSlots(snapshot.slots, threePlayers);
    } catch (const JsonError&) {
    }
    return 0;
}
