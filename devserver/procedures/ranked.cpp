// The ranked levels and their queue.
#include "devserver/accounts/statistics.h"
#include "devserver/procedures/family.h"
#include "devserver/tables/tables.h"

namespace devserver {
namespace {

// Lists the ranked levels and seats players at tables for them. The queue holds no waiting list:
// joining it means taking a seat at once, at an open table with equal rules or at a new one, and
// leaving it means giving that seat up before the match starts. Both calls derive the rules from
// the payload's level and the account through rulesOf and compare them with the table's own.
QJsonObject listLevels(const Call&)
{
    QJsonArray list;
    for (const auto& level : levels) {
        list.append(QJsonObject{{"id", level.id},
                                {"hand_count", level.handCount},
                                {"coin_prize", level.coinPrize},
                                {"entry_fee", level.entryFee},
                                {"xp_win", level.xpWin},
                                {"cup_prize", level.cupPrize},
                                // Said, so that the client's own figure for a kot is not taken instead.
                                {"cup_kot_bonus", 0},
                                {"cup_loss_penalty", level.cupLossPenalty}});
    }
    return {{"levels", list}};
}

TableRules rulesOf(const Call& call)
{
    const auto id = call.payload["level_id"].text();
    const auto level = std::ranges::find_if(levels, [&](const Level& own) { return id == own.id; });
    require(level != levels.end(), Refusal::invalidArgument, "unknown level");
    // The guide leads to the first level only.
    const bool guided = level == levels.begin() && awaitsFirstMatch(call.account);
    return {.mode = Mode::ranked,
            .level = level,
            .handCount = level->handCount,
            .entryCoins = guided ? 0 : level->entryFee,
            .prizeCoins = guided ? 0 : level->coinPrize,
            .isGuided = guided};
}

// Being turned away is an ordinary reply with a status, not a refusal: "locked" for a seat held
// elsewhere, "failed" for an objection to a new one.
QJsonObject turnedAway(const Call& call, const QString& status, const QString& message)
{
    return {{"status", status}, {"message", message}, {"balances", call.account.balancesJson()}};
}

// Called once the player has a seat, as the snapshot is made for them. The fee comes from the
// table's rules, so a guided match shows 0.
QJsonObject matched(const Call& call, const Table& table)
{
    return merged(table.snapshotFor(call.account.id),
                  {{"status", "matched"}, {"match_id", table.room().id}, {"entry_fee", table.room().rules.entryCoins}});
}

QJsonObject joinQueue(const Call& call)
{
    auto& tables = call.server.tables();
    const auto rules = rulesOf(call);
    const auto excluded = call.payload["exclude_match_ids"].valueOr(QJsonArray());
    const auto suits = [&](const Table& table) {
        return table.room().rules == rules && !excluded.contains(table.room().id);
    };

    if (auto* current = tables.of(call.account.id)) {
        // A seat at a table of another mode, or one held from another device, blocks the queue and
        // is left untouched.
        if (current->room().rules.mode != Mode::ranked
            || !current->room().isLockHolder(call.account.id, call.deviceId()))
            return turnedAway(call, "locked", "gameplay_locked_other_device");
        // A started match is returned even if its level differs or the client excluded it: the
        // player is sent back to it.
        if (current->hasStarted() || suits(*current))
            return matched(call, *current);
        // Still waiting at a table that no longer suits, so the seat is given up before another is
        // sought.
        current->quit(call.account.id);
    }
    if (const auto objection = tables.objectionToSeating(call.account, rules))
        return turnedAway(call, "failed", *objection);

    auto* table = tables.findIf([&](const Table& own) { return own.hasRoom() && suits(own); });
    // An empty host id: a ranked table belongs to nobody.
    if (!table)
        table = &tables.open(rules, {});
    table->seat(call.account, call.deviceId());
    return matched(call, *table);
}

// The client also leaves the queue on its way to the table.
QJsonObject leaveQueue(const Call& call)
{
    auto* table = call.server.tables().of(call.account.id);
    // A started match, another level's table or another device's seat stays as it is, and the
    // reply is still ok. The level is looked up only when there is a waiting table, so an unknown
    // one is refused only then.
    if (table && !table->hasStarted() && table->room().rules == rulesOf(call)
        && table->room().isLockHolder(call.account.id, call.deviceId()))
        table->quit(call.account.id);
    return ok();
}

const Registration ranked({
    .procedures = {{"gameplay_levels", listLevels},
                   {"matchmaking_queue", joinQueue},
                   {"matchmaking_queue_leave", leaveQueue}},
});

} // namespace
} // namespace devserver
