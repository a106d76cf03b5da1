/*
 * Works out what a result is worth and books it to the account.
 */
#include "devserver/tables/settlement.h"

#include "devserver/procedures/family.h"

namespace devserver {

Settlement Settlement::of(const QString& matchId, const TableRules& rules, bool won, const Tally& tally)
{
    const auto& level = *rules.level;
    // Only a ranked result shows cups; a private table's shows its coins alone.
    const bool countsCups = rules.mode == Mode::ranked && !rules.isGuided;
    const int cups = won ? level.cupPrize : -level.cupLossPenalty;
    // playedOut keeps its default of false; Match::settle sets it afterwards.
    return {.matchId = matchId,
            .rules = rules,
            .won = won,
            .tally = tally,
            .payoutCoins = won ? rules.prizeCoins : 0,
            .cupDelta = countsCups ? cups : 0,
            .xp = won ? level.xpWin : 0};
}

void Settlement::pay(Server& server, Account& account)
{
    Families::tell(&Family::settling, server, account, *this);
    // Cups never fall below zero through a loss: with 12 cups, a delta of -20 becomes -12. The
    // capped value stays in the settlement, so the player is told the real change.
    cupDelta = std::max(cupDelta, -account.cups);
    // The fee left the coins when the person sat down. Clearing the stake makes it final, as a
    // later release finds nothing to refund.
    account.stake = 0;
    account.coins += payoutCoins;
    account.cups += cupDelta;
    account.totalXp += xp;
    Families::tell(&Family::matchFinished, server, account, *this);
}

} // namespace devserver
