// Brings the balances in line with the server.
#pragma once

#include "core/async/task.h"
#include "core/data/json.h"

struct WalletBalances {
    qint64 coins = 0;
    qint64 as = 0;
    qint64 cups = 0;

    // Reads the reply's `balances`, or the reply itself when it has none.
    static WalletBalances fromJson(const Json& reply);

    bool operator==(const WalletBalances&) const = default;
};

namespace WalletSyncService {

void applyBalances(const WalletBalances& balances);
// Applies those balances that a reply carries, and leaves the others alone.
void applyReported(const Json& reply);

Task<bool> syncAndApply();

} // namespace WalletSyncService
