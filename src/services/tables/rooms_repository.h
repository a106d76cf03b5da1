// The server calls of private tables. Each signs in again first when the session has run out; none throws.
#pragma once

#include "core/async/task.h"
#include "services/backend/server_result.h"
#include "services/tables/casual_table_session.h"
#include "services/tables/exclusive_table_listing.h"

// What a host chooses for an exclusive table.
struct ExclusiveTableDraft {
    PeriodGameTableStyle tableStyle;
    int maxPlayers = 4;
    qint64 entryCoins = 0;
    int minLevel = 1;
    int handCount = 5;
    bool isPrivate = false;
    bool allowsHitting = true;
};

// What a host chooses for a friendly table.
struct PeriodTableDraft {
    PeriodGameTableStyle tableStyle;
    int maxPlayers = 4;
    int handCount = 5;
};

namespace RoomsRepository {

// The open exclusive tables for that many players; rows that cannot be read are left out, and a failure gives none.
Task<std::vector<ExclusiveTableListing>> exclusiveList(int maxPlayers);
// The replies name the table's match and its number or code. A failure carries the server's own words.
Task<RpcResult> exclusiveCreate(ExclusiveTableDraft draft);
Task<RpcResult> exclusiveJoin(QString tableNumber);
Task<RpcResult> periodCreate(PeriodTableDraft draft);
Task<RpcResult> periodJoin(QString roomCode);
// True only when the server confirms that the table is closed; false at once without a match id.
Task<bool> closeCasualTable(CasualTableKind kind, QString matchId);

} // namespace RoomsRepository

// Forgets a VIP period that has run out first.
bool isPeriodVipActive();
