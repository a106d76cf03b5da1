/*
 * Turns server replies into calls on the three balance services. syncAndApply asks for a full set
 * of balances, while applyReported takes whatever another reply happens to carry. Both accept the
 * balances either nested or at the top level of the reply, and both end in applyBalances.
 */
#include "services/wallet/wallet_sync_service.h"

#include "services/account/player_state_repository.h"
#include "services/backend/rpc.h"
#include "services/wallet/balance_service.h"

namespace {

Json balancesIn(const Json& reply)
{
    return reply["balances"].isMissing() ? reply : reply["balances"];
}

} // namespace

WalletBalances WalletBalances::fromJson(const Json& reply)
{
    const Json balances = balancesIn(reply).required<QJsonObject>();
    // A currency that is absent counts as 0 here, unlike in applyReported, so this suits only
    // replies that carry the full set.
    return {
        .coins = balances["coins"].valueOr<qint64>(0),
        .as = balances["as"].valueOr<qint64>(0),
        .cups = balances["cups"].valueOr<qint64>(0),
    };
}

namespace WalletSyncService {

void applyBalances(const WalletBalances& balances)
{
    UserCoinService::applyFromServer(balances.coins);
    UserAsService::applyFromServer(balances.as);
    UserCupService::applyFromServer(balances.cups);
}

void applyReported(const Json& reply)
{
    const auto balances = balancesIn(reply);
    // A currency that is absent or not a number is given its current balance again. With 100
    // coins, 20 as and 3 cups, a reply with only coins 80 gives 80, 20 and 3.
    applyBalances({
        .coins = balances["coins"].ifType<qint64>().value_or(UserCoinService::balance().value()),
        .as = balances["as"].ifType<qint64>().value_or(UserAsService::balance().value()),
        .cups = balances["cups"].ifType<qint64>().value_or(UserCupService::balance().value()),
    });
}

Task<bool> syncAndApply()
{
    // Read before the request, since applyBalances overwrites the balance that the result is
    // compared with. Going from 100 to 150 starts the player state sync; staying at 100 or
    // dropping does not.
    const auto coinsBefore = UserCoinService::balance().value();
    const auto balances = (co_await Rpc::callVerified("wallet_sync")).read(WalletBalances::fromJson);
    if (!balances)
        co_return false;
    applyBalances(*balances);
    // A grant usually comes with an inbox item that explains it.
    if (balances->coins > coinsBefore)
        PlayerStateRepository::syncAndApply();
    co_return true;
}

} // namespace WalletSyncService
