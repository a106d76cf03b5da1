// What any player may see of another.
#pragma once

#include "core/async/task.h"
#include "services/backend/server_result.h"
#include "services/profile/profile_stats.h"

struct ProfileUnion {
    QString id;
    QString name;
    QString flagId;
    QString logoId;

    bool operator==(const ProfileUnion&) const = default;
};

struct PublicProfile {
    QString userId;
    QString displayName;
    QString avatarAsset;
    // 0 and empty when unknown.
    qint64 publicId = 0;
    QString uniqueId;
    int level = 1;
    bool isVip = false;
    qint64 cups = 0;
    ProfileTotalStats totalStats;
    std::vector<ProfileTableStat> tableStats;
    GiftCounts gifts;
    std::optional<ProfileUnion> playerUnion;
    // For the hall of fame to read.
    Json hallOfFame;

    static PublicProfile fromJson(const Json& reply);
};

namespace SocialRepository {

// The player's own profile when no user is named.
Task<ServerResult<PublicProfile>> profileGet(QString userId = {});

} // namespace SocialRepository
