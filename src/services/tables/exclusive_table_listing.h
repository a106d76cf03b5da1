// One row of the public list of exclusive tables.
#pragma once

#include "core/data/json.h"
#include "services/tables/period_game_table_style.h"

enum class ExclusivePlayerCount { three, four };

inline constexpr std::array allExclusivePlayerCounts{ExclusivePlayerCount::three, ExclusivePlayerCount::four};

constexpr int countOf(ExclusivePlayerCount count)
{
    return count == ExclusivePlayerCount::three ? 3 : 4;
}

struct ExclusiveTableListing {
    QString tableNumber;
    PeriodGameTableStyle tableStyle;
    QString hostName;
    qint64 entryCoins = 0;
    qint64 prizeCoins = 0;
    int minLevel = 1;
    int handCount = 5;
    bool allowsHitting = true;
    int humansFound = 0;
    int maxPlayers = 4;
    bool isPrivate = false;

    // Throws JsonError for a key of the wrong type.
    static ExclusiveTableListing fromServerJson(const Json& json);

    int remainingSpots() const;
    // Whether the number holds the query; a blank query matches every table that is not private.
    bool matchesQuery(const QString& query) const;

    bool operator==(const ExclusiveTableListing&) const = default;
};
