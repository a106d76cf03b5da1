// What opens the play screen of a private table: the table, and the live room that the screen takes over.
#pragma once

#include "hokm/matching_player_slot.h"
#include "services/tables/casual_table_session.h"

#include <memory>

class CasualRoomConnection;

struct CasualPlayRouteArgs {
    CasualTableSession session;
    // Null when the table is opened without a room; the screen then owns nothing to close.
    std::shared_ptr<CasualRoomConnection> connection;
    bool alreadyPlaying = false;
    // Opened again after a restart or a lost link: the host is not greeted anew.
    bool resumed = false;
    // The seats of the started match; empty when not known.
    MatchingSlots matchedSlots;
    // The match is over, and its result is shown at once.
    bool openCompletedResult = false;
    std::optional<bool> completedWon;
    qint64 completedPayoutCoins = 0;
};
