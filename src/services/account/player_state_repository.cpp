/*
 * Fetches the player's state from the server and hands its parts to the services that keep them.
 * sync only reads, apply distributes, and syncAndApply does both. The state applied last is
 * remembered, so that an equal one is not distributed again; whatever changes the services by
 * another path must forget it, as applyFromPurchase and resetForSignOut do.
 */
#include "services/account/player_state_repository.h"

#include "core/logging/app_logger.h"
#include "core/process_wide.h"
#include "services/account/account_blocked_service.h"
#include "services/account/user_settings_repository.h"
#include "services/auth/auth_method_service.h"
#include "services/backend/device_identity.h"
#include "services/backend/rpc.h"
#include "services/game/match_result_pending_service.h"
#include "services/onboarding/onboarding_flags.h"
#include "services/profile/edit_quotas.h"
#include "services/profile/user_level_service.h"
#include "services/profile/user_profile_service.h"
#include "services/profile/user_profile_stats_service.h"
#include "services/shop/shop_entitlements_service.h"
#include "services/wallet/wallet_inbox_service.h"

namespace PlayerStateRepository {
namespace {

struct State {
    std::optional<PlayerState> lastApplied;
    // Ranking rewards and the hall of fame go out as events, so whoever takes them subscribes
    // instead of being called from here.
    Event<Json> rankingRewardsReceived;
    Event<Json> hallOfFameReceived;
};

State& state()
{
    return processWide<State>();
}

void applyIdentity(const PlayerState& player)
{
    // With a public id of 0 and a unique id of "abc", the public id already known is kept beside
    // the new unique id. With neither, nothing is applied.
    if (player.publicId > 0)
        UserIdentityService::applyFromServer(player.publicId, player.uniqueId);
    else if (!player.uniqueId.isEmpty())
        UserIdentityService::applyFromServer(UserIdentityService::publicUserId().value(), player.uniqueId);
}

void distribute(const PlayerState& player)
{
    WalletSyncService::applyBalances(player.balances);
    if (!player.displayName.isEmpty() || !player.avatarId.isEmpty())
        UserProfileService::applyFromServer(player.displayName, player.avatarId);
    // Passed on even when empty, unlike in applyFromPurchase.
    VipSubscriptionService::applyFromServer(player.vip);
    applyIdentity(player);
    ShopEntitlementsService::applyFromJson(player.entitlements);
    UserSettingsRepository::applyFromServer(player.settings);
    UserSettingsRepository::pushIfIncomplete(player.settings);
    UserLevelService::applyFromServer(player.progression);
    UserProfileStatsService::applyFromJson(player.stats);
    UserGiftsService::applyFromJson(player.gifts);
    WalletInboxService::applyFromServer(player.inbox);
    state().rankingRewardsReceived.notify(player.rankingRewards);
    MatchResultPendingService::applyFromServer(player.matchResults);
    state().hallOfFameReceived.notify(player.hallOfFame);
    AuthMethodService::applyFromServer(player.phone, player.username);
    DeviceIdentity::applyInstallProof(player.installId, player.installMac);
    AccountBlockedService::applyFromServer(player.accountBlocked);
    DisplayNameEditService::applyFromServer(player.freeNameEdits);
    UniqueIdEditService::applyFromServer(player.freeUniqueIdChanges);
    FirstPlayGuideService::applyFromServer(player.tutorialPending);
}

} // namespace

// Changes nothing on the device, so a caller may take a single value from the result, as
// AccountBlockedService does.
Task<ServerResult<PlayerState>> sync()
{
    co_return (co_await Rpc::callVerified("player_sync")).read(PlayerState::fromJson);
}

bool apply(const PlayerState& player)
{
    // Before the first apply, and after a reset, lastApplied is empty and equals no state, so
    // everything is distributed.
    if (player == state().lastApplied) {
        // Other replies move the balances too, so the same figures can still be news: an entry fee that was refunded.
        WalletSyncService::applyBalances(player.balances);
        UserSettingsRepository::pushIfIncomplete(player.settings);
        return true;
    }
    try {
        distribute(player);
    } catch (const JsonError& error) {
        // Services early in the order may have taken their parts by now. lastApplied is left
        // alone, so the failed state is not taken for an applied one if it comes again.
        AppLogger::warn("player state could not be applied", {.component = "Backend"}, error.what());
        return false;
    }
    state().lastApplied = player;
    return true;
}

Task<bool> syncAndApply()
{
    const auto player = co_await sync();
    // A failed sync gives false without calling apply.
    co_return player&& apply(*player);
}

void applyFromPurchase(const Json& reply)
{
    // The purchase moves the services on from lastApplied. If it were kept, a later sync equal to
    // it would take the short path in apply and leave them as the purchase set them.
    state().lastApplied.reset();
    WalletSyncService::applyReported(reply);
    // A reply without a vip object leaves the subscription as it is.
    if (reply["vip"].isObject())
        VipSubscriptionService::applyFromServer(VipSubscriptionSnapshot::fromJson(reply["vip"]));
    ShopEntitlementsService::applyFromJson(reply["entitlements"]);
    UserLevelService::applyFromServer(reply["progression"]);
}

const Event<Json>& rankingRewardsReceived()
{
    return state().rankingRewardsReceived;
}

const Event<Json>& hallOfFameReceived()
{
    return state().hallOfFameReceived;
}

void resetForSignOut()
{
    // Without this, signing in again with an unchanged state would skip the distribution.
    state().lastApplied.reset();
    UserSettingsRepository::resetForSignOut();
}

} // namespace PlayerStateRepository
