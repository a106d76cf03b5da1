/*
 * Adds a finished match to the counters kept in the account's JSON state, and answers questions
 * from them. Matches of whatever mode raise total_stats, while level_stats grows only by ranked
 * ones, so its being empty is what tells that no ranked match was played.
 */
#include "devserver/accounts/statistics.h"

#include "devserver/accounts/account.h"
#include "devserver/tables/settlement.h"

namespace devserver {

void recordMatch(Account& account, const Settlement& settlement)
{
    const auto mode = settlement.rules.mode;
    auto& total = account.state["total_stats"];
    addTo(total, "total_games");
    addTo(total, settlement.won ? "total_wins" : "total_losses");
    addTo(total, "koot_made", settlement.tally.kotsMade);
    addTo(total, "koot_received", settlement.tally.kotsReceived);
    addTo(total, "cuts", settlement.tally.cuts);
    addTo(total, "hakam_hands", settlement.tally.handsAsHakem);
    // Other modes stop here, so the level is read only for a ranked match.
    if (mode != Mode::ranked)
        return addTo(total, modeNames.nameOf(mode) + "_games");

    auto& byLevel = account.state["level_stats"];
    // The row is a copy, so it has to be put back under its level id once it is counted up.
    auto row = byLevel.value(settlement.rules.level->id).toObject();
    addTo(row, "games_played");
    addTo(row, settlement.won ? "wins" : "losses");
    byLevel[settlement.rules.level->id] = row;
}

QJsonObject statisticsOf(const Account& account)
{
    return {{"total", account.stateOf("total_stats")}, {"tables", account.stateOf("level_stats")}};
}

bool hasPlayedRanked(const Account& account)
{
    return !account.stateOf("level_stats").isEmpty();
}

bool awaitsFirstMatch(const Account& account)
{
    return !hasPlayedRanked(account) && !account.stateOf("tutorial").value("skipped").toBool();
}

void addTo(QJsonObject& counts, const QString& key, int amount)
{
    counts[key] = counts.value(key).toInteger() + amount;
}

} // namespace devserver
