/*
 * Reads the server's JSON about unions into plain values, with defaults for fields that are
 * missing, so a partial reply still gives a complete object. The larger readers build on the
 * summary reader and hand it the same JSON object, so shared and additional fields sit side by
 * side in one flat reply. Membership is decided in two helpers, one for a member's role and one
 * for whether the union can be joined.
 */
#include "services/unions/union_data.h"

#include "core/text/outside_text.h"
#include "services/unions/union_flag_catalog.h"
#include "services/wallet/balance_service.h"

namespace {

constexpr int defaultMaxMembers = 25;

// Falls back to the role with the fewest rights. "remove" is a name that parses, but it stands for
// an action and not for a role that somebody holds, so it also reads as member. A role added to
// the enum reads as member until it is let through here.
UnionAdminAccessOption readRole(const QString& name)
{
    using enum UnionAdminAccessOption;
    const auto role = unionRoleNames.parse(name);
    return role == owner || role == admin ? *role : member;
}

// The order of the checks decides which state wins: a member of a full union gets alreadyJoined,
// and a full union gets full even if its membership is closed too. A reply with none of the three
// fields gives open.
UnionJoinState readJoinState(const Json& json)
{
    if (json["is_member"].valueOr(false))
        return UnionJoinState::alreadyJoined;
    if (json["is_full"].valueOr(false))
        return UnionJoinState::full;
    return json["membership_open"].valueOr(true) ? UnionJoinState::open : UnionJoinState::closed;
}

} // namespace

UnionMemberEntry UnionMemberEntry::fromJson(const Json& json)
{
    UnionMemberEntry member{ListedPlayer::fromJson(json, "name")};
    member.rank = json["rank"].valueOr(0);
    // The local player's row shows the cup balance held by UserCupService and ignores the score in
    // the reply. isLocal needs the player's own fields, which is why the base is read first.
    member.score = member.isLocal() ? UserCupService::balance().value() : json["score"].valueOr<qint64>(0);
    member.role = readRole(json["access_role"].text());
    return member;
}

UnionSummary UnionSummary::fromJson(const Json& json)
{
    return {
        .unionId = json["union_id"].text(),
        .name = OutsideText::shown(json["name"].text(), OutsideText::longestLine),
        .description = OutsideText::shown(json["description"].text(), OutsideText::longestParagraph),
        .flagId = json["flag_id"].valueOr(UnionFlagCatalog::defaultFlag().id),
        .memberCount = json["member_count"].valueOr(0),
        .maxMembers = json["max_members"].valueOr(defaultMaxMembers),
        .membershipOpen = json["membership_open"].valueOr(true),
    };
}

MyUnionData MyUnionData::fromJson(const Json& json)
{
    MyUnionData data{UnionSummary::fromJson(json)};
    data.logoId = json["logo_id"].valueOr(UnionFlagCatalog::defaultFlag().id);
    data.score = json["score"].valueOr<qint64>(0);
    data.unionRank = json["union_rank"].valueOr(0);
    data.memberCoins = json["member_coins"].valueOr<qint64>(0);
    data.tableCoins = json["table_coins"].valueOr<qint64>(0);
    data.totalWins = json["total_wins"].valueOr<qint64>(0);
    data.members = readEach(json["members"], UnionMemberEntry::fromJson);
    return data;
}

TopUnionEntry TopUnionEntry::fromJson(const Json& json)
{
    // The choice depends on whether score is there, not on its size: a row with score 0 and
    // member_coins 900 gives 0, and a row with only member_coins 900 gives 900.
    const auto score = json[json["score"].isMissing() ? "member_coins" : "score"];
    return {UnionSummary::fromJson(json), json["rank"].valueOr(0), score.valueOr<qint64>(0)};
}

SearchUnionEntry SearchUnionEntry::fromJson(const Json& json)
{
    return {UnionSummary::fromJson(json), readJoinState(json)};
}

UnionPublicDetail UnionPublicDetail::fromJson(const Json& json)
{
    return {MyUnionData::fromJson(json), readJoinState(json), json["can_join"].valueOr(false)};
}

UnionSnapshot UnionSnapshot::fromJson(const Json& json)
{
    // For a player without a union the other fields are not looked at. The result has loading and
    // failed both false, which marks it as a settled answer.
    if (!json["is_member"].valueOr(false))
        return {};
    return {
        .canManage = json["can_manage"].valueOr(false),
        .isOwner = json["is_owner"].valueOr(false),
        .myUnion = MyUnionData::fromJson(json),
    };
}
