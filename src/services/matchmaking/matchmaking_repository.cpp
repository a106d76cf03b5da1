/*
 * Sends the calls that enter and leave the matchmaking queue, and builds the player slots shown
 * during the search. Server slots are read one by one, then adjusted with the local profile, and
 * mergeSlots() decides whether they replace the ones on show. A slot counts as seated when it is
 * found and has a name.
 */
#include "services/matchmaking/matchmaking_repository.h"

#include "core/text/outside_text.h"
#include "hokm/hokm_match_config.h"
#include "services/backend/rpc.h"
#include "services/profile/local_user_profile.h"
#include "services/profile/profile_avatar_catalog.h"
#include "services/profile/user_level_service.h"

#include <QJsonArray>

namespace MatchmakingRepository {
namespace {

// Used for joining and leaving alike, so both calls describe the queue in the same way.
QJsonObject queueOf(const GameplayLevel& level)
{
    return {{"level_id", gameplayLevelNames.nameOf(level.id)}, {"target_hands", level.handCount}};
}

MatchingPlayerSlot readSlot(const Json& player)
{
    // Trimmed first, so an id of mere spaces counts as empty and its slot is not found.
    const auto userId = player["user_id"].text().trimmed();
    const auto level = player["level"].optional<int>();
    return {
        .role = matchingRoleNames.parse(player["role"].text()).value_or(MatchingPlayerRole::opponent),
        .name = OutsideText::shown(player["display_name"].text(), OutsideText::longestName).trimmed(),
        .avatarAsset = ProfileAvatarResolver::assetFor(player["avatar_id"].valueOr(player["avatar_url"].text())),
        .level = level >= 1 ? level : std::nullopt,
        .coins = player["coins"].optional<qint64>(),
        .cups = player["cups"].optional<qint64>(),
        .userId = userId,
        .isVip = player["is_vip"].valueOr(player["vip"].valueOr(false)),
        .isFound = player["is_found"].valueOr(false) && !userId.isEmpty(),
        .isBot = player["is_bot"].valueOr(false),
    };
}

bool isSeated(const MatchingPlayerSlot& slot)
{
    return slot.isFound && !slot.name.trimmed().isEmpty();
}

bool slotsHaveSeatedPlayer(const MatchingSlots& slots)
{
    return std::ranges::any_of(slots, isSeated);
}

} // namespace

Task<RpcResult> queueJoin(const QStringList& excludedMatchIds, const GameplayLevel& level)
{
    auto payload = queueOf(level);
    // The key is left out when there is nothing to exclude.
    if (!excludedMatchIds.isEmpty())
        payload["exclude_match_ids"] = QJsonArray::fromStringList(excludedMatchIds);
    return Rpc::call("matchmaking_queue", payload);
}

Task<RpcResult> queueLeave(const GameplayLevel& level)
{
    return Rpc::call("matchmaking_queue_leave", queueOf(level));
}

MatchingSlots slotsFromServer(const Json& players)
{
    MatchingSlots slots;
    for (const auto& player : players.items()) {
        // Entries that are not objects are passed over, so the result can be shorter than the
        // server's list.
        if (player.isObject())
            slots << readSlot(player);
    }
    return LocalUserProfile::applyToMatchingSlots(slots);
}

bool slotsAreComplete(const MatchingSlots& slots)
{
    // The test for emptiness is needed because all_of() is true for an empty list. Completeness
    // also asks for a user id in every slot.
    return !slots.isEmpty()
        && std::ranges::all_of(slots, [](const auto& slot) { return isSeated(slot) && !slot.userId.isEmpty(); });
}

MatchingSlots mergeSlots(const MatchingSlots& current, const MatchingSlots& incoming)
{
    // Slots are replaced as a whole, not one by one. An empty list, or one with nobody seated
    // while the current one has somebody, is refused; one seated player in place of three is still
    // accepted.
    const bool isWorse = incoming.isEmpty() || (slotsHaveSeatedPlayer(current) && !slotsHaveSeatedPlayer(incoming));
    return isWorse ? current : incoming;
}

MatchingSlots initialSearchingSlots(const GameplayLevel& level)
{
    using enum MatchingPlayerRole;
    const auto player = LocalUserProfile::matchingYouSlot(UserLevelService::level());
    // The player comes last of three, but first of four with the partner at index 2. The other
    // slots hold just a role until the server fills them.
    if (HokmMatchConfig::fromLevel(level).isThreePlayer())
        return {{.role = opponent}, {.role = opponent}, player};
    return {player, {.role = opponent}, {.role = partner}, {.role = opponent}};
}

} // namespace MatchmakingRepository
