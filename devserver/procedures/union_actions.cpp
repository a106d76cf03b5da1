// What changes a union: founding, editing and deleting it, joining and leaving, roles, and its members' wins.
#include "devserver/accounts/credentials.h"
#include "devserver/community/unions.h"
#include "devserver/procedures/family.h"
#include "devserver/tables/settlement.h"

#include <QRegularExpression>

namespace devserver {
namespace {

constexpr qint64 foundingFee = 50'000;
constexpr int longestName = 32;
constexpr int longestDescription = 90;
// Marks and joiners do not count towards the limits, but a counted character carries only a few of them in any
// script, so a text with more, in all or on one letter, is refused as too long.
constexpr int codePointsPerCharacter = 4;
constexpr int flagCount = 80;
const QString defaultFlag = "union-flag-1";

qsizetype visibleLength(const QString& text)
{
    return std::ranges::count_if(text.toUcs4(),
                                 [](char32_t one) { return QChar::isPrint(one) && !QChar::isMark(one); });
}

bool fits(const QString& text, qsizetype most)
{
    // The cheap count first, so that a long text is not converted to count what it carries.
    return text.size() <= 2 * codePointsPerCharacter * most && text.toUcs4().size() <= codePointsPerCharacter * most
        && visibleLength(text) <= most && !hasStackedMarks(text);
}

bool isFlag(const QString& id)
{
    // Anchored to the whole text, since "$" alone also matches before a final newline.
    static const QRegularExpression flag(QRegularExpression::anchoredPattern("union-flag-([1-9][0-9]?)"));
    const auto match = flag.match(id);
    return match.hasMatch() && match.captured(1).toInt() <= flagCount;
}

void applyForm(Union& club, const Json& form)
{
    club.name = form["name"].text().simplified();
    club.description = form["description"].text().simplified();
    // A form without them keeps what the union has, or gets the first flag.
    const auto flagIn = [&](const char* key, const QString& current) {
        const auto given = form[key].text();
        return !given.isEmpty() ? given : !current.isEmpty() ? current : defaultFlag;
    };
    club.flagId = flagIn("flag_id", club.flagId);
    club.logoId = flagIn("logo_id", club.logoId);
    club.membershipOpen = form["membership_open"].valueOr(true);
    require(fits(club.name, longestName), Refusal::invalidArgument, "name too long");
    require(visibleLength(club.name) > 0, Refusal::invalidArgument, "name required");
    require(!hasDirectionControl(club.name), Refusal::invalidArgument, "invalid name");
    require(fits(club.description, longestDescription), Refusal::invalidArgument, "description too long");
    require(isFlag(club.flagId) && isFlag(club.logoId), Refusal::invalidArgument, "unknown flag");
    require(!isInappropriate(club.name) && !isInappropriate(club.description), Refusal::invalidArgument,
            "inappropriate words");
}

void permit(bool allowed)
{
    require(allowed, Refusal::permissionDenied, "permission denied");
}

// The caller's union, in which they must hold at least that role. A call that names a union must name that one.
Union unionLedAs(const Call& call, Role least)
{
    const auto club = Unions::ofMember(call.server, call.account.id);
    permit(club && club->members.at(call.account.id) <= least);
    const auto named = call.payload["union_id"].optional<QString>();
    permit(!named || *named == club->id);
    return *club;
}

QJsonObject createUnion(const Call& call)
{
    return call.once([&] {
        require(!Unions::ofMember(call.server, call.account.id), Refusal::failedPrecondition, "already in union");
        Union club{.members = {{call.account.id, Role::owner}}};
        applyForm(club, call.payload);
        require(call.account.coins >= foundingFee, Refusal::failedPrecondition, "insufficient coins");
        call.account.coins -= foundingFee;
        Unions::save(call.server, club);
        return ok({{"union_id", club.id}, {"balances", call.account.balancesJson()}});
    });
}

QJsonObject updateUnion(const Call& call)
{
    auto club = unionLedAs(call, Role::admin);
    applyForm(club, call.payload);
    Unions::save(call.server, club);
    return ok();
}

QJsonObject deleteUnion(const Call& call)
{
    Unions::remove(call.server, unionLedAs(call, Role::owner));
    return ok();
}

QJsonObject joinUnion(const Call& call)
{
    auto club = Unions::withId(call.server, call.payload["union_id"].text());
    require(club.has_value(), Refusal::notFound, "no such union");
    if (club->members.contains(call.account.id))
        return ok();
    require(!Unions::ofMember(call.server, call.account.id), Refusal::failedPrecondition, "already in union");
    require(club->membershipOpen && !club->isFull(), Refusal::failedPrecondition, "membership closed");
    club->members[call.account.id] = Role::member;
    Unions::save(call.server, *club);
    return ok();
}

QJsonObject leaveUnion(const Call& call)
{
    if (auto club = Unions::ofMember(call.server, call.account.id)) {
        permit(club->members.at(call.account.id) != Role::owner);
        club->members.erase(call.account.id);
        Unions::save(call.server, *club);
    }
    return ok();
}

QJsonObject updateMember(const Call& call)
{
    auto club = unionLedAs(call, Role::admin);
    permit(club.id == call.payload["union_id"].text());
    const auto userId = call.payload["user_id"].text();
    const auto role = roleNames.parse(call.payload["role"].text());
    require(role || call.payload["role"].text() == "remove", Refusal::invalidArgument, "unknown role");
    require(userId != call.account.id, Refusal::invalidArgument, "cannot modify self");
    require(club.members.contains(userId), Refusal::notFound, "member not found");
    require(club.members[userId] != Role::owner, Refusal::permissionDenied, "cannot demote owner");
    auto& ownRole = club.members[call.account.id];
    permit(ownRole == Role::owner || (club.members[userId] == Role::member && role != Role::owner));

    if (role == Role::owner)
        ownRole = Role::admin;
    if (role)
        club.members[userId] = *role;
    else
        club.members.erase(userId);
    Unions::save(call.server, club);
    return ok();
}

void countWin(Server& server, Account& account, const Settlement& settlement)
{
    auto club = Unions::ofMember(server, account.id);
    if (!club || !settlement.won)
        return;
    ++club->totalWins;
    club->tableCoins += settlement.payoutCoins;
    Unions::save(server, *club);
}

// The highest in rank of those who remain is the owner from now on.
void dropMember(Server& server, Account& account)
{
    auto club = Unions::ofMember(server, account.id);
    if (!club)
        return;
    club->members.erase(account.id);
    if (club->members.empty())
        return Unions::remove(server, *club);
    std::ranges::min_element(club->members, {}, [](const auto& member) { return member.second; })->second = Role::owner;
    Unions::save(server, *club);
}

const Registration unionActions({
    .procedures = {{"union_create", createUnion},
                   {"union_update", updateUnion},
                   {"union_delete", deleteUnion},
                   {"union_join", joinUnion},
                   {"union_leave", leaveUnion},
                   {"union_member_update", updateMember}},
    .matchFinished = countWin,
    .accountDeleting = dropMember,
});

} // namespace
} // namespace devserver
