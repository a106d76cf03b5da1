// What a finished match comes to for the local player, and how that reaches their wallet, level and statistics.
#pragma once

#include "core/async/task.h"
#include "core/data/json.h"

struct MatchSettlement {
    QString matchId;
    QString mode;
    // Nothing when the server has no settlement for the player.
    std::optional<bool> won;
    qint64 payoutCoins = 0;
    // The player's own entry, or absent.
    Json entry;

    // Reads the message that ends a match. Throws JsonError.
    static MatchSettlement of(const Json& matchEnded, const QString& matchId);
};

// Runs to its end even when the table is closed meanwhile.
Task<> applySettlement(MatchSettlement settlement);
