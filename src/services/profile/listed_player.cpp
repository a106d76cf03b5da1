/*
 * Builds list entries from server rows or from the local services, and turns an entry into the
 * start of a public profile. fromJson() reads the row and then swaps the whole entry for local()
 * if it is the player's own, which therefore shows the values this client holds.
 */
#include "services/profile/listed_player.h"

#include "core/text/outside_text.h"
#include "services/backend/nakama_client_service.h"
#include "services/profile/local_user_profile.h"
#include "services/profile/profile_avatar_catalog.h"
#include "services/profile/social_repository.h"
#include "services/profile/user_level_service.h"
#include "services/profile/user_profile_service.h"
#include "services/vip/vip_subscription_service.h"

bool ListedPlayer::isLocal() const
{
    // Two empty ids would compare equal, so without the first test a row lacking an id could pass
    // for the local player.
    return !userId.isEmpty() && userId == NakamaClientService::userId();
}

PublicProfile ListedPlayer::profileSeed(qint64 cups) const
{
    // The cups come from the caller, as an entry does not carry them.
    return {
        .userId = userId,
        .displayName = displayName,
        .avatarAsset = avatarAsset,
        .level = level,
        .isVip = isVip,
        .cups = cups,
    };
}

ListedPlayer ListedPlayer::local()
{
    return {
        .userId = NakamaClientService::userId(),
        .displayName = LocalUserProfile::displayName(),
        .level = UserLevelService::level(),
        .isVip = VipSubscriptionService::isActive(),
        .avatarAsset = UserProfileService::avatarAsset().value(),
    };
}

ListedPlayer ListedPlayer::fromJson(const Json& row, const QString& nameKey)
{
    const ListedPlayer player{
        .userId = row["user_id"].text(),
        .displayName = OutsideText::shown(row[nameKey].valueOr<QString>("—"), OutsideText::longestName),
        .level = row["level"].valueOr(1),
        .isVip = row["is_vip"].valueOr(false),
        .avatarAsset = ProfileAvatarResolver::assetFor(row["avatar_url"].text()),
    };
    return player.isLocal() ? local() : player;
}
