// The leaderboard prizes that the player has won and not yet been told of.
#pragma once

#include "core/async/event.h"
#include "core/async/task.h"
#include "core/data/json.h"
#include "services/ranking/ranking_period.h"

struct RankingPendingItem {
    QString id;
    RankingPeriod period = RankingPeriod::daily;
    int rank = 0;
    qint64 prize = 0;
    RankingPrizeType prizeType = RankingPrizeType::coin;

    static RankingPendingItem fromJson(const Json& json);
};

namespace RankingPendingService {

// Asks the server every few seconds from now on, whenever there is a session.
void startPolling();
// A failure counts as an empty list.
Task<> refresh();
void applyFromServer(const Json& rewards);

// In the server's order.
const std::vector<RankingPendingItem>& pending();
// Drops the reward. If the server does not hear of it, it comes back with the next poll.
Task<> acknowledge(QString id);

// After the next frame, if a reward is waiting then and the home screen is ready, tells `promptDue`.
void schedulePromptIfNeeded();
const Event<>& promptDue();

} // namespace RankingPendingService
