#include "services/match/link/match_settlement.h"

#include "services/account/player_state_repository.h"
#include "services/backend/nakama_client_service.h"
#include "services/profile/profile_repository.h"
#include "services/profile/user_level_service.h"
#include "services/profile/user_profile_stats_service.h"
#include "services/wallet/wallet_sync_service.h"

namespace {

Json ownEntry(const Json& settlements)
{
    const auto userId = NakamaClientService::userId();
    for (const auto& entry : settlements.objects()) {
        if (!userId.isEmpty() && entry["user_id"].ifType<QString>() == userId)
            return entry;
    }
    return {};
}

// The server counts a private match only when it is told to, unless the settlement shows that it already has.
Task<> recordCasualMatch(const MatchSettlement& settlement)
{
    if ((settlement.mode != "period" && settlement.mode != "exclusive") || !settlement.entry["stats"].isMissing())
        co_return;
    if (!co_await ProfileRepository::recordCasualMatch(settlement.matchId, settlement.mode, settlement.won == true))
        co_await UserProfileStatsService::refreshFromServer();
}

} // namespace

MatchSettlement MatchSettlement::of(const Json& matchEnded, const QString& matchId)
{
    MatchSettlement settlement{
        .matchId = matchEnded["match_id"].valueOr(matchId),
        .mode = matchEnded["mode"].text(),
        .entry = ownEntry(matchEnded["settlements"]),
    };
    const auto& entry = settlement.entry;
    if (entry.isObject())
        settlement.won = entry["won"].valueOr(false);
    if (settlement.won == true)
        settlement.payoutCoins = entry["payout_coins"].valueOr(entry["coin_delta"].valueOr<qint64>(0));
    return settlement;
}

Task<> applySettlement(MatchSettlement settlement)
{
    if (settlement.entry["balances"].isObject())
        WalletSyncService::applyReported(settlement.entry);
    UserLevelService::applyFromServer(settlement.entry["progression"]);
    UserProfileStatsService::applyFromJson(settlement.entry["stats"]);
    co_await recordCasualMatch(settlement);
    co_await PlayerStateRepository::syncAndApply();
}
