// How a player comes to a private table: the server makes or finds it, the room connection joins its match, and its
// lobby is heard before the play screen opens. The hub and the tests come in this way; the resume opens a known table
// through CasualRoomConnection::connect.
#pragma once

#include "core/async/task.h"
#include "services/backend/server_result.h"
#include "services/tables/casual_play_route_args.h"
#include "services/tables/rooms_repository.h"

enum class TableEntryAction { create, join };

// Why a create or join came to nothing, sorted from the server's refusals.
enum class TableEntryRefusal {
    // Refused for another reason, or not refused at all: the table could not be reached or did not speak.
    failed,
    // Join only: no table has that number or code.
    notFound,
    vipRequired,
    // The player is already in a game, perhaps on another device.
    gameplayLocked,
};

// The arguments of the play route, or why there are none.
using TableEntryResult = ServerResult<CasualPlayRouteArgs, TableEntryRefusal>;

namespace CasualTableEntry {

// The arguments of the play route for a new table: a created table opens even when its lobby is slow to speak.
Task<TableEntryResult> create(ExclusiveTableDraft draft);
Task<TableEntryResult> create(PeriodTableDraft draft);
// The number or code as typed: all but its digits is dropped, and nothing is asked when no digit is left. A joined
// table whose lobby does not speak in time is let go.
Task<TableEntryResult> join(CasualTableKind kind, QString typed);

// What a refused create or join means here. An exclusive table asks for VIP only to be created; a friendly one for
// either.
TableEntryRefusal refusalOf(CasualTableKind kind, TableEntryAction action, const ServerError& error);

} // namespace CasualTableEntry
