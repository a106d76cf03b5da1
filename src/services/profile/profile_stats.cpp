/*
 * Turns loosely typed JSON into statistics and gift counts, reading the numbers through one helper
 * so that a bad field costs only that field.
 */
#include "services/profile/profile_stats.h"

namespace ProfileStatsMapper {
namespace {

int count(const Json& value)
{
    return value.ifType<int>().value_or(0);
}

} // namespace

ProfileTotalStats totalFromJson(const Json& stats)
{
    // The totals may sit under `total` or directly in the given object: {"total": {"total_games":
    // 5}} and {"total_games": 5} both give 5 games.
    const auto total = stats["total"].isObject() ? stats["total"] : stats;
    return {
        .totalGames = count(total["total_games"]),
        .totalWins = count(total["total_wins"]),
        .totalLosses = count(total["total_losses"]),
        .kootMade = count(total["koot_made"]),
        .kootReceived = count(total["koot_received"]),
        .cuts = count(total["cuts"]),
        .hakamHands = count(total["hakam_hands"]),
        .exclusiveGames = count(total["exclusive_games"]),
        .periodGames = count(total["period_games"]),
    };
}

std::vector<ProfileTableStat> tablesFromJson(const Json& stats)
{
    std::vector<ProfileTableStat> rows;
    // The rows follow the known levels and not the reply, so a level that the reply lacks still
    // gets a row of zeros, and a level name that is not known is ignored.
    for (const auto level : allGameplayLevelIds) {
        const auto row = stats["tables"][gameplayLevelNames.nameOf(level)];
        rows.push_back({.levelId = level,
                        .gamesPlayed = count(row["games_played"]),
                        .wins = count(row["wins"]),
                        .losses = count(row["losses"])});
    }
    return rows;
}

std::vector<ProfileTableStat> emptyTableStats()
{
    return tablesFromJson({});
}

GiftCounts giftsFromJson(const Json& gifts)
{
    GiftCounts counts;
    for (const auto& [id, value] : gifts.embeddedObject()["counts"].embeddedObject().members()) {
        // Only positive counts enter the map, so {"a": 2, "b": 0} gives an entry for a alone.
        if (count(value) > 0)
            counts[id] = count(value);
    }
    return counts;
}

} // namespace ProfileStatsMapper
