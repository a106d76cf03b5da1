// Which match a matching or play screen is for.
#pragma once

#include "hokm/gameplay_level.h"
#include "hokm/matching_player_slot.h"

struct HokmGameSession {
    GameplayLevel level;
    bool rewardVideoWatched = false;
    bool isFirstPlayGuide = false;
    // Both are empty until matchmaking has found a match.
    MatchingSlots matchedSlots;
    QString nakamaMatchId;
    // The screen opens straight into the result of a match that has already ended.
    bool openCompletedResult = false;
    std::optional<bool> completedWon;
    qint64 completedPayoutCoins = 0;
};
