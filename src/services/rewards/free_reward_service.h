// The two ways to coins that cost nothing: the daily reward and watching a video.
#pragma once

#include "core/async/observable.h"
#include "core/async/task.h"
#include "services/backend/server_result.h"

#include <chrono>

enum class FreeRewardKind { daily, adVideo };

struct FreeRewardState {
    // False also until the server has described the reward.
    bool available = false;
    std::chrono::seconds wait{};
    qint64 coins = 0;

    bool operator==(const FreeRewardState&) const = default;
};

namespace FreeRewardService {

// Changes once a second while the player has to wait.
const Observable<FreeRewardState>& state(FreeRewardKind kind);

Task<> syncFromServer();
// Answers the coins that were granted.
Task<ServerResult<qint64>> claim(FreeRewardKind kind);
void resetForSignOut();

} // namespace FreeRewardService
