#include "devserver/tables/settlement.h"

#include "devserver/procedures/family.h"

namespace devserver {

Settlement Settlement::of(const QString& matchId, const TableRules& rules, bool won, const Tally& tally)
{
    const auto& level = *rules.level;
    const int kotBonus = rules.mode == Mode::ranked && tally.kotsMade > 0 ? level.cupKotBonus : 0;
    const int cups = won ? level.cupPrize + kotBonus : -level.cupLossPenalty;
    return {.matchId = matchId,
            .rules = rules,
            .won = won,
            .tally = tally,
            .payoutCoins = won ? rules.prizeCoins : 0,
            .cupDelta = rules.mode == Mode::friendly ? 0 : cups,
            .xp = won ? level.xpWin : 0};
}

void Settlement::pay(Server& server, Account& account)
{
    Families::tell(&Family::settling, server, account, *this);
    cupDelta = std::max(cupDelta, -account.cups);
    account.stake = 0;
    account.coins += payoutCoins;
    account.cups += cupDelta;
    account.totalXp += xp;
    Families::tell(&Family::matchFinished, server, account, *this);
}

} // namespace devserver
