// A player's record of games, in all and at each level.
#pragma once

#include "core/data/json.h"
#include "hokm/gameplay_level.h"

struct ProfileTotalStats {
    int totalGames = 0;
    int totalWins = 0;
    int totalLosses = 0;
    int kootMade = 0;
    int kootReceived = 0;
    int cuts = 0;
    int hakamHands = 0;
    int exclusiveGames = 0;
    int periodGames = 0;

    bool operator==(const ProfileTotalStats&) const = default;
};

struct ProfileTableStat {
    GameplayLevelId levelId;
    int gamesPlayed = 0;
    int wins = 0;
    int losses = 0;

    bool operator==(const ProfileTableStat&) const = default;
};

// How many of each gift a player has received, by gift id.
using GiftCounts = std::map<QString, int>;

// These take any value: what is missing or is not a number counts as 0.
namespace ProfileStatsMapper {

ProfileTotalStats totalFromJson(const Json& stats);
// One row for each level, in the order of the levels.
std::vector<ProfileTableStat> tablesFromJson(const Json& stats);
std::vector<ProfileTableStat> emptyTableStats();
GiftCounts giftsFromJson(const Json& gifts);

} // namespace ProfileStatsMapper
