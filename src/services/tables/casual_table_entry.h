// How a player comes to a private table: the server makes or finds it, the room connection joins its match, and its
// lobby is heard before the play screen opens. The hub and the tests come in this way; the resume opens a known table
// through CasualRoomConnection::connect.
#pragma once

#include "core/async/task.h"
#include "services/backend/server_result.h"
#include "services/tables/casual_play_route_args.h"
#include "services/tables/rooms_repository.h"

namespace CasualTableEntry {

// The arguments of the play route for a new table: a created table opens even when its lobby is slow to speak.
Task<std::optional<CasualPlayRouteArgs>> create(ExclusiveTableDraft draft);
Task<std::optional<CasualPlayRouteArgs>> create(PeriodTableDraft draft);
// The number or code as typed: all but its digits is dropped, and nothing is asked when no digit is left. A joined
// table whose lobby does not speak in time is let go.
Task<std::optional<CasualPlayRouteArgs>> join(CasualTableKind kind, QString typed);

// Why the last create or join came to nothing: the server's refusal, or empty when it was not refused.
const ServerError& lastFailure();

} // namespace CasualTableEntry
