// The pack that every new account receives once.
#pragma once

#include "core/async/task.h"

#include <QtGlobal>

struct WelcomeRewardOffer {
    qint64 coins = 0;
    int giftTickets = 0;
    int vipDays = 0;
};

namespace WelcomeRewardService {

Task<> syncFromServer();
// Goes by what this device remembers when the server does not answer.
Task<bool> isEligible();
Task<std::optional<WelcomeRewardOffer>> fetchOffer();
Task<bool> claim();

} // namespace WelcomeRewardService
