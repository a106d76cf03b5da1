/*
 * Fetches a public profile and reads the reply field by field, so that a missing field takes its
 * default without spoiling the rest. Names of players and unions pass through OutsideText, and
 * avatar ids through the resolver, before they reach the struct.
 */
#include "services/profile/social_repository.h"

#include "core/text/outside_text.h"
#include "services/backend/rpc.h"
#include "services/profile/profile_avatar_catalog.h"

namespace {

// Gives nothing when the value is not an object, which is how a profile without a union reads. The
// initialisers follow the order of the struct's fields: id, name, flag, logo.
std::optional<ProfileUnion> readUnion(const Json& json)
{
    if (!json.isObject())
        return std::nullopt;
    return ProfileUnion{json["id"].text(), OutsideText::shown(json["name"].text(), OutsideText::longestLine),
                        json["flag_id"].text(), json["logo_id"].text()};
}

} // namespace

// A level below 1 is raised to 1, and an unknown avatar id becomes the first avatar's picture. The
// same `stats` value is read twice, once for the totals and once for the rows of each level.
PublicProfile PublicProfile::fromJson(const Json& reply)
{
    return {
        .userId = reply["user_id"].text(),
        .displayName = OutsideText::shown(reply["display_name"].text(), OutsideText::longestName).trimmed(),
        .avatarAsset = ProfileAvatarResolver::assetFor(reply["avatar_id"].text()),
        .publicId = reply["public_id"].valueOr<qint64>(0),
        .uniqueId = reply["unique_id"].text(),
        .level = std::max(reply["level"].valueOr(1), 1),
        .isVip = reply["is_vip"].valueOr(false),
        .cups = reply["cups"].valueOr<qint64>(0),
        .totalStats = ProfileStatsMapper::totalFromJson(reply["stats"]),
        .tableStats = ProfileStatsMapper::tablesFromJson(reply["stats"]),
        .gifts = ProfileStatsMapper::giftsFromJson(reply["gifts"]),
        .playerUnion = readUnion(reply["union"]),
        .hallOfFame = reply["hall_of_fame"],
    };
}

Task<ServerResult<PublicProfile>> SocialRepository::profileGet(QString userId)
{
    const auto payload = userId.isEmpty() ? QJsonObject() : QJsonObject{{"user_id", userId}};
    co_return (co_await Rpc::call("profile_get", payload)).read(PublicProfile::fromJson);
}
