// The player's three balances. The server decides them; the last known ones are kept so that they show at once.
#pragma once

#include "core/async/observable.h"

#include <QtGlobal>

enum class Currency { coins, as, cups };

template <Currency>
struct BalanceService {
    static const Observable<qint64>& balance();
    // Ignored while nobody is signed in.
    static void applyFromServer(qint64 value);
    static bool canAfford(qint64 amount);
};

using UserCoinService = BalanceService<Currency::coins>;
using UserAsService = BalanceService<Currency::as>;
using UserCupService = BalanceService<Currency::cups>;

namespace WalletAccountScope {

// Shows no money until the server reports the next account's. Rpc drops the replies that were meant for the last one.
void dropCaches();

} // namespace WalletAccountScope
