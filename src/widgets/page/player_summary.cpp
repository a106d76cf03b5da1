/*
 * Reads each value from its service when the view asks and keeps no copy. The constructor follows
 * the observables, and a change in any of them signals changed(), after which the view reads all
 * the properties again. A property whose source is not followed there would go stale on screen.
 */
#include "widgets/page/player_summary.h"

#include "services/profile/local_user_profile.h"
#include "services/profile/user_level_service.h"
#include "services/profile/user_profile_service.h"
#include "services/vip/vip_subscription_service.h"
#include "services/wallet/balance_service.h"

PlayerSummary::PlayerSummary()
{
    follow(UserProfileService::displayName(), UserProfileService::avatarAsset(), VipSubscriptionService::subscription(),
           UserLevelService::progression(), UserCoinService::balance(), UserAsService::balance(),
           UserCupService::balance());
}

QString PlayerSummary::name() const
{
    return LocalUserProfile::displayName();
}

QString PlayerSummary::avatar() const
{
    return UserProfileService::avatarAsset().value();
}

bool PlayerSummary::vip() const
{
    return VipSubscriptionService::isActive();
}

int PlayerSummary::level() const
{
    return UserLevelService::level();
}

double PlayerSummary::levelProgress() const
{
    const auto& progression = UserLevelService::progression().value();
    if (progression.isMaxLevel)
        return 1;
    // With 30 of 120 points this gives 0.25; a goal of zero gives 0 instead of a division by zero.
    return progression.xpToNext > 0 ? std::min(1.0, double(progression.xpInLevel) / double(progression.xpToNext)) : 0;
}

double PlayerSummary::coins() const
{
    // An int property would stop at 2^31 - 1.
    return double(UserCoinService::balance().value());
}

double PlayerSummary::aces() const
{
    return double(UserAsService::balance().value());
}

double PlayerSummary::cups() const
{
    return double(UserCupService::balance().value());
}
