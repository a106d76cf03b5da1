// Whether the player has used up the day's gifts.
#pragma once

#include "core/async/task.h"
#include "services/backend/server_result.h"

struct GiftQuota {
    bool dailyBlocked = false;
    std::chrono::seconds resetsIn{};

    static GiftQuota fromJson(const Json& reply);
    static Task<ServerResult<GiftQuota>> fetch();

    // Rounded up, from 1 to 24.
    int hoursUntilReset() const;

    bool operator==(const GiftQuota&) const = default;
};
