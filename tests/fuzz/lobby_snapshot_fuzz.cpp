// A lobby's snapshot of its seats, as the matching screen and the private tables read it.
#include "fuzz/fuzz_environment.h"
#include "hokm/matching_player_slot.h"
#include "services/matchmaking/matchmaking_queue_result.h"
#include "services/tables/casual_lobby_snapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto json = jsonOf(data, size);
    if (!json)
        return 0;
    // A JsonError is an accepted answer to bad input; any other exception escapes and stops the
    // fuzzer.
    try {
        const auto snapshot = MatchmakingQueueResult::fromJson(*json);
        for (const bool threePlayers : {false, true})
            (void)MatchingPlayersData::fromMatchingSlots(snapshot.slots, threePlayers);
    } catch (const JsonError&) {
    }
    // The try is inside the loop, so JSON refused as an exclusive table is still read as a
    // friendly one.
    for (const auto kind : {CasualTableKind::exclusive, CasualTableKind::friendly}) {
        try {
            (void)CasualLobbySnapshot::fromJson(*json, kind, "1234");
        } catch (const JsonError&) {
        }
    }
    return 0;
}
