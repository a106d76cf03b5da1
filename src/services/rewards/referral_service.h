// The player's invitation code, and what inviting has brought.
#pragma once

#include "core/async/observable.h"
#include "core/async/task.h"

#include <QString>

struct Referral {
    // Empty until the server has given one.
    QString code;
    bool hasAppliedCode = false;
    int successfulInvites = 0;
    int referrerCoins = 0;
    int referrerVipDays = 0;
    int inviteeCoins = 0;

    bool operator==(const Referral&) const = default;
};

namespace ReferralService {

const Observable<Referral>& referral();
Task<> syncFromServer();
void resetForSignOut();

} // namespace ReferralService
