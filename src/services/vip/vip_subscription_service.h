// The player's VIP period.
#pragma once

#include "core/async/clock.h"
#include "core/async/observable.h"
#include "core/data/json.h"

struct VipSubscriptionSnapshot {
    QDateTime startedAt;
    QDateTime expiresAt;

    // Reads a reply's `vip` object; nothing when it names no expiry.
    static std::optional<VipSubscriptionSnapshot> fromJson(const Json& vip);

    bool isActive() const { return Clock::now() < expiresAt; }
    bool operator==(const VipSubscriptionSnapshot&) const = default;
};

namespace VipSubscriptionService {

const Observable<std::optional<VipSubscriptionSnapshot>>& subscription();
bool isActive();

void applyFromServer(const std::optional<VipSubscriptionSnapshot>& period);
// Forgets a period that has run out.
void refresh();

} // namespace VipSubscriptionService
