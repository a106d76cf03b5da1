// One leaderboard as the player is shown it.
#pragma once

#include "services/profile/listed_player.h"
#include "services/ranking/ranking_period.h"

struct RankingEntry : ListedPlayer {
    // 0 for a player who is not ranked.
    int rank = 0;
    qint64 score = 0;
    qint64 prize = 0;
    qint64 reachedAtUnix = 0;

    bool operator==(const RankingEntry&) const = default;
};

struct RankingSnapshot {
    RankingPeriod period = RankingPeriod::overall;
    std::vector<RankingEntry> entries;
    // The player's own standing.
    RankingEntry owner;
    std::optional<QDateTime> resetAt;
    // Either means that there is no board to show.
    bool loading = false;
    bool failed = false;

    // Throws JsonError.
    static RankingSnapshot fromJson(RankingPeriod period, const Json& reply);
    bool operator==(const RankingSnapshot&) const = default;
};
