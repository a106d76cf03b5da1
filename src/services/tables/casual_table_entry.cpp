#include "services/tables/casual_table_entry.h"

#include "core/async/waiting.h"
#include "services/backend/rpc.h"
#include "services/game/gameplay_lock_service.h"
#include "services/tables/casual_room_connection.h"

namespace {

using Connection = std::shared_ptr<CasualRoomConnection>;
using Connected = ServerResult<Connection, TableEntryRefusal>;
using enum TableEntryRefusal;

QString digitsOf(const QString& typed)
{
    QString digits;
    for (const QChar character : typed) {
        if (character >= '0' && character <= '9')
            digits += character;
    }
    return digits;
}

// What a reply to a create or join must name.
std::optional<QString> textIn(const RpcResult& reply, const char* key)
{
    return reply ? (*reply)[key].ifType<QString>() : std::nullopt;
}

const char* numberKeyOf(CasualTableKind kind)
{
    return kind == CasualTableKind::exclusive ? "table_number" : "room_code";
}

CasualTableSession hostedTable(const ExclusiveTableDraft& draft)
{
    return {.kind = CasualTableKind::exclusive,
            .tableStyle = draft.tableStyle,
            .maxPlayers = draft.maxPlayers,
            .entryCoins = draft.entryCoins,
            .prizeCoins = 2 * draft.entryCoins,
            .minLevel = draft.minLevel,
            .handCount = draft.handCount,
            .allowsHitting = draft.allowsHitting,
            .isPrivate = draft.isPrivate,
            .isHost = true};
}

CasualTableSession hostedTable(const PeriodTableDraft& draft)
{
    return {.kind = CasualTableKind::friendly,
            .tableStyle = draft.tableStyle,
            .maxPlayers = draft.maxPlayers,
            .handCount = draft.handCount,
            .isHost = true};
}

// The server has already seated the player, perhaps for a stake: a table that its match cannot be joined for is left
// again, or the seat would be kept with nothing on the screen to leave it by.
Task<Connected> connectOrLeave(CasualTableSession values)
{
    const auto kind = values.kind;
    const auto matchId = values.matchId;
    auto connection = co_await CasualRoomConnection::connect(std::move(values));
    if (!connection) {
        co_await RoomsRepository::closeCasualTable(kind, matchId);
        co_return failed;
    }
    co_return connection;
}

// The reply to a create names the table's match and its number or code.
Task<Connected> openCreated(Task<RpcResult> creating, CasualTableSession table)
{
    const auto reply = co_await creating;
    if (!reply)
        co_return CasualTableEntry::refusalOf(table.kind, TableEntryAction::create, reply.error());
    const auto matchId = textIn(reply, "match_id");
    const auto number = textIn(reply, numberKeyOf(table.kind));
    if (!matchId || !number)
        co_return failed;
    table.tableNumber = *number;
    table.matchId = *matchId;
    co_return co_await connectOrLeave(std::move(table));
}

// A created table opens even when its lobby is slow to speak: the host's seat is known without it.
Task<TableEntryResult> routeToCreated(Task<Connected> creating)
{
    const auto connection = co_await creating;
    if (!connection)
        co_return connection.error();
    // A host whose room is slow to describe itself comes in with the seats that the table was made with.
    co_await (*connection)->waitForLobbySnapshot();
    co_return CasualPlayRouteArgs{.session = (*connection)->toTableSession(), .connection = *connection};
}

Task<Connected> connectJoined(CasualTableKind kind, QString digits)
{
    const bool exclusive = kind == CasualTableKind::exclusive;
    const auto reply =
        co_await (exclusive ? RoomsRepository::exclusiveJoin(digits) : RoomsRepository::periodJoin(digits));
    if (!reply)
        co_return CasualTableEntry::refusalOf(kind, TableEntryAction::join, reply.error());
    const auto matchId = textIn(reply, "match_id");
    if (!matchId)
        co_return failed;
    // Guesses, which the first snapshot replaces.
    co_return co_await connectOrLeave({
        .kind = kind,
        .tableNumber = textIn(reply, numberKeyOf(kind)).value_or(digits),
        .tableStyle = PeriodGameTablesData::byCatalogId(textIn(reply, "table_id").value_or(QString()))
                          .value_or(PeriodGameTableStyle{}),
        .entryCoins = exclusive ? 1000 : 0,
        .prizeCoins = exclusive ? 2000 : 0,
        .matchId = *matchId,
    });
}

} // namespace

TableEntryRefusal CasualTableEntry::refusalOf(CasualTableKind kind, TableEntryAction action, const ServerError& error)
{
    if (error.names(ServerRefusal::gameplayLocked))
        return gameplayLocked;
    const bool vip = kind == CasualTableKind::exclusive
        ? action == TableEntryAction::create && error.names(ServerRefusal::vip)
        : error.names(ServerRefusal::vipRequired);
    if (vip)
        return vipRequired;
    return action == TableEntryAction::join && error.names(ServerRefusal::notFound) ? notFound : failed;
}

Task<TableEntryResult> CasualTableEntry::create(ExclusiveTableDraft draft)
{
    return routeToCreated(openCreated(RoomsRepository::exclusiveCreate(draft), hostedTable(draft)));
}

Task<TableEntryResult> CasualTableEntry::create(PeriodTableDraft draft)
{
    return routeToCreated(openCreated(RoomsRepository::periodCreate(draft), hostedTable(draft)));
}

Task<TableEntryResult> CasualTableEntry::join(CasualTableKind kind, QString typed)
{
    const auto digits = digitsOf(typed);
    if (digits.isEmpty())
        co_return failed;
    const auto joined = co_await connectJoined(kind, digits);
    if (!joined)
        co_return joined.error();
    const auto connection = *joined;
    if (!co_await connection->waitForLobbySnapshot()) {
        // Told, so that the seat that the server gave, and a stake, are not kept for a player who was turned away.
        co_await connection->dispose(true);
        co_return failed;
    }
    co_return CasualPlayRouteArgs{.session = connection->toTableSession(), .connection = connection};
}
