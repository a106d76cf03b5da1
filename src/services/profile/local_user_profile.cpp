/*
 * Builds the matching slot that stands for this device's player, laying locally known values over
 * whatever the slot already holds. Both slot functions go through withLocalProfile, so a slot made
 * before matching and one patched in a matched list follow the same rules.
 */
#include "services/profile/local_user_profile.h"

#include "services/profile/user_level_service.h"
#include "services/profile/user_profile_service.h"
#include "services/vip/vip_subscription_service.h"
#include "services/wallet/balance_service.h"

namespace LocalUserProfile {
namespace {

// The name and avatar are taken from this device in any case, while level and coins are local only
// where the slot has none. Once the slot carries a user id its own VIP flag stands; without an id,
// as in a slot from matchingYouSlot, the local subscription decides.
MatchingPlayerSlot withLocalProfile(const MatchingPlayerSlot& slot)
{
    return {
        .role = MatchingPlayerRole::you,
        .name = displayName(),
        .avatarAsset = UserProfileService::avatarAsset().value(),
        .level = slot.level.value_or(UserLevelService::level()),
        .coins = slot.coins.value_or(UserCoinService::balance().value()),
        .userId = slot.userId,
        .isVip = slot.userId.isEmpty() ? VipSubscriptionService::isActive() : slot.isVip,
        .isFound = slot.isFound,
    };
}

} // namespace

QString displayName()
{
    const auto& name = UserProfileService::displayName().value();
    return name.isEmpty() ? HokmPlayer::defaultName : name;
}

MatchingPlayerSlot matchingYouSlot(int level)
{
    return withLocalProfile({.level = level, .isFound = true});
}

MatchingSlots applyToMatchingSlots(MatchingSlots matched)
{
    for (auto& slot : matched) {
        if (slot.role == MatchingPlayerRole::you)
            slot = withLocalProfile(slot);
    }
    return matched;
}

} // namespace LocalUserProfile
