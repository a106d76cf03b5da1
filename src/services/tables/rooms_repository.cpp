/*
 * Turns each private-table action into one named server call and keeps no state of its own.
 * Listing decodes the rows of the reply and closing reduces the reply to a yes or no, while
 * creating and joining pass the RpcResult on as it is for the caller to interpret. The VIP check
 * at the end makes no table call: it asks the subscription service alone.
 */
#include "services/tables/rooms_repository.h"

#include "services/backend/rpc.h"
#include "services/vip/vip_subscription_service.h"

namespace RoomsRepository {

Task<std::vector<ExclusiveTableListing>> exclusiveList(int maxPlayers)
{
    const auto reply = co_await Rpc::call("exclusive_table_list", {{"max_players", maxPlayers}});
    // A failed call is read as an empty reply, which has no tables, so the caller cannot tell a
    // failure from an empty list.
    co_return readEach(reply.valueOr({})["tables"], ExclusiveTableListing::fromServerJson);
}

Task<RpcResult> exclusiveCreate(ExclusiveTableDraft draft)
{
    // The entry price goes out under two keys: an entryCoins of 500 is sent as entry_coins 500 and
    // as stake 500. A change to how the price is worked out has to reach both.
    return Rpc::call("exclusive_table_create",
                     {
                         {"entry_coins", draft.entryCoins},
                         {"stake", draft.entryCoins},
                         {"max_players", draft.maxPlayers},
                         {"hand_count", draft.handCount},
                         {"min_level", draft.minLevel},
                         {"is_private", draft.isPrivate},
                         {"allows_hitting", draft.allowsHitting},
                         {"table_id", draft.tableStyle.serverId()},
                     });
}

Task<RpcResult> exclusiveJoin(QString tableNumber)
{
    return Rpc::call("exclusive_table_join", {{"table_number", tableNumber}});
}

Task<RpcResult> periodCreate(PeriodTableDraft draft)
{
    return Rpc::call("period_room_create",
                     {{"max_players", draft.maxPlayers},
                      {"hand_count", draft.handCount},
                      {"table_id", draft.tableStyle.serverId()}});
}

Task<RpcResult> periodJoin(QString roomCode)
{
    return Rpc::call("period_room_join", {{"code", roomCode}});
}

Task<bool> closeCasualTable(CasualTableKind kind, QString matchId)
{
    if (matchId.isEmpty())
        co_return false;
    const auto procedure = kind == CasualTableKind::exclusive ? "exclusive_table_close" : "period_room_close";
    const auto reply = co_await Rpc::call(procedure, {{"match_id", matchId}});
    // A reply that arrives is not enough. Its ok field has to be the boolean true, so a missing ok
    // or one of another type counts as not closed.
    co_return reply && (*reply)["ok"].ifType<bool>() == true;
}

} // namespace RoomsRepository

bool isPeriodVipActive()
{
    VipSubscriptionService::refresh();
    return VipSubscriptionService::isActive();
}
