// Unions as they are seen: the player's own, the top lists, the search and the card of another.
#include "devserver/accounts/accounts.h"
#include "devserver/community/unions.h"
#include "devserver/procedures/family.h"

namespace devserver {
namespace {

constexpr int longestList = 50;

// The most cups first.
std::vector<const Account*> membersOf(Server& server, const Union& club)
{
    std::vector<const Account*> members;
    for (const auto& [userId, role] : club.members)
        members.push_back(server.accounts().peek(userId));
    std::ranges::sort(members, std::greater(), &Account::cups);
    return members;
}

qint64 totalOf(Server& server, const Union& club, qint64 Account::* balance)
{
    qint64 total = 0;
    for (const auto* member : membersOf(server, club))
        total += member->*balance;
    return total;
}

QJsonObject summaryOf(const Call& call, const Union& club)
{
    return merged(club.toJson(),
                  {{"score", totalOf(call.server, club, &Account::cups)},
                   {"member_coins", totalOf(call.server, club, &Account::coins)},
                   {"member_count", static_cast<int>(club.members.size())},
                   {"max_members", Union::maxMembers},
                   {"is_full", club.isFull()},
                   {"is_member", club.members.contains(call.account.id)}});
}

// The summaries of all unions, the greatest value under that key first.
std::vector<QJsonObject> rankedBy(const Call& call, const QString& key)
{
    std::vector<QJsonObject> summaries;
    for (const auto& club : Unions::all(call.server))
        summaries.push_back(summaryOf(call, club));
    std::ranges::sort(summaries, std::greater(), [&](const QJsonObject& one) { return one[key].toInteger(); });
    for (int rank = 0; auto& summary : summaries)
        summary = merged(summary, {{"rank", ++rank}, {"score", summary.value(key)}});
    return summaries;
}

QJsonObject listOf(const Call& call, const std::vector<QJsonObject>& summaries)
{
    const int limit = std::clamp(call.payload["limit"].valueOr(longestList), 1, longestList);
    QJsonArray entries;
    for (const auto& summary : summaries) {
        if (entries.size() < limit)
            entries.append(summary);
    }
    return {{"entries", entries}};
}

QJsonObject cardOf(const Call& call, const Union& club)
{
    QJsonArray members;
    for (const auto* member : membersOf(call.server, club)) {
        const auto player = member->publicJson();
        members.append(QJsonObject{{"rank", members.size() + 1},
                                   {"user_id", member->id},
                                   {"name", player["display_name"]},
                                   {"avatar_url", member->avatarId},
                                   {"level", member->level()},
                                   {"is_vip", member->isVip()},
                                   {"score", member->cups},
                                   {"access_role", roleNames.nameOf(club.members.at(member->id))}});
    }
    const auto ranked = rankedBy(call, "score");
    const auto& summary = *std::ranges::find_if(ranked, [&](const auto& one) { return one["union_id"] == club.id; });
    return merged(summary, {{"union_rank", summary["rank"]}, {"members", members}});
}

QJsonObject ownUnion(const Call& call)
{
    const auto club = Unions::ofMember(call.server, call.account.id);
    if (!club)
        return {{"is_member", false}};
    const auto role = club->members.at(call.account.id);
    return merged(cardOf(call, *club), {{"can_manage", role != Role::member}, {"is_owner", role == Role::owner}});
}

QJsonObject getUnion(const Call& call)
{
    const auto club = Unions::withId(call.server, call.payload["union_id"].text());
    require(club.has_value(), Refusal::notFound, "no such union");
    const bool isFree = !Unions::ofMember(call.server, call.account.id);
    return merged(cardOf(call, *club), {{"can_join", isFree && club->membershipOpen && !club->isFull()}});
}

QJsonObject topUnions(const Call& call)
{
    static const QHash<QString, QString> keys{
        {"coinRulers", "member_coins"}, {"gameRulers", "total_wins"}, {"tableRulers", "table_coins"}};
    const auto key = keys.value(call.payload["category"].text());
    require(!key.isEmpty(), Refusal::invalidArgument, "unknown category");
    return listOf(call, rankedBy(call, key));
}

QJsonObject searchUnions(const Call& call)
{
    const auto query = call.payload["query"].text().trimmed();
    auto found = rankedBy(call, "score");
    std::erase_if(found,
                  [&](const QJsonObject& one) { return !one["name"].toString().contains(query, Qt::CaseInsensitive); });
    return listOf(call, found);
}

QJsonObject badgeOf(Server& server, const Account& account)
{
    const auto club = Unions::ofMember(server, account.id);
    if (!club)
        return {};
    return {
        {"union",
         QJsonObject{{"id", club->id}, {"name", club->name}, {"flag_id", club->flagId}, {"logo_id", club->logoId}}}};
}

const Registration unionLists({
    .procedures =
        {{"union_state", ownUnion}, {"union_get", getUnion}, {"union_top", topUnions}, {"union_search", searchUnions}},
    .publicProfile = badgeOf,
});

} // namespace
} // namespace devserver
