/*
 * Keeps the unions as documents of the store, one for each under its id, beside a register that
 * counts how many were founded. Lookups go through Unions::all(), which rebuilds the unions from
 * their documents, so callers get copies and a change lasts only once it is passed to save(). The
 * first lookup with an empty register founds the bots' unions. Nothing here commits: save() and
 * remove() change the store's documents, and its next commit writes them.
 */
#include "devserver/community/unions.h"

#include "core/data/json.h"
#include "devserver/accounts/accounts.h"
#include "devserver/accounts/store.h"
#include "devserver/server.h"

namespace devserver {
namespace {

// The slash keeps the register, named "unions", out of what readAll() finds for this prefix.
const QString documentPrefix = "union/";
const QString registerName = "unions";

// A union to found at first use; size is how many bots it takes while there are bots left.
struct BotUnion {
    const char* name;
    const char* description;
    int flag;
    std::size_t size;
    bool open = true;
};

constexpr BotUnion botUnions[] = {
    {"شیران پارس", "هر شب دور یک میز؛ تازه‌واردها هم جا دارند", 3, 6},
    {"Aces High", "Friendly players, serious about trumps", 14, 4},
    {"سیمرغ", "حکم را ما می‌خوانیم", 27, 4},
    {"Boğaz Kartalları", "Her akşam bir el", 38, 3},
    {"فرسان الصحراء", "نلعب معاً ونفوز معاً", 45, 3, false},
    {"Night Owls", "One more hand, then bed", 56, 2},
    {"یاران البرز", "رفاقت از بردن مهم‌تر است", 69, 2},
};

// Bots are taken from the back of one shared list, so none joins two unions. The seven plans ask
// for 24 bots; with fewer, the later unions are saved with fewer members or none.
void foundBotUnions(Server& server)
{
    std::vector<const Account*> bots;
    for (const auto& account : server.accounts().all()) {
        if (account.isBot)
            bots.push_back(&account);
    }
    for (const auto& plan : botUnions) {
        const auto flag = QString("union-flag-%1").arg(plan.flag);
        Union club{.name = plan.name,
                   .description = plan.description,
                   .flagId = flag,
                   .logoId = flag,
                   .membershipOpen = plan.open};
        for (; club.members.size() < plan.size && !bots.empty(); bots.pop_back()) {
            const auto& bot = *bots.back();
            // The first bot to join becomes the owner.
            const auto role = club.members.empty() ? Role::owner : Role::member;
            club.members[bot.id] = role;
            // A bot of level 5 with 1000 coins and 20 cups adds 35 wins and 500 + 200 = 700 coins.
            club.totalWins += bot.level() * 7;
            club.tableCoins += bot.coins / 2 + bot.cups * 10;
        }
        Unions::save(server, club);
    }
}

Union fromStored(const QJsonObject& stored)
{
    Union club{
        .id = stored["union_id"].toString(),
        .name = stored["name"].toString(),
        .description = stored["description"].toString(),
        .flagId = stored["flag_id"].toString(),
        .logoId = stored["logo_id"].toString(),
        .membershipOpen = stored["membership_open"].toBool(),
        .tableCoins = stored["table_coins"].toInteger(),
        .totalWins = stored["total_wins"].toInteger(),
    };
    // A role that is not among the known names is read as a plain member, so the user stays in the
    // union.
    for (const auto& [userId, role] : Json(stored["roles"]).members())
        club.members[userId] = roleNames.parse(role.text()).value_or(Role::member);
    return club;
}

// Returns a copy of the first match in the order of the document names, where union/union-10 comes
// before union/union-2.
template <class Matches>
std::optional<Union> findUnion(Server& server, Matches matches)
{
    const auto unions = Unions::all(server);
    const auto found = std::ranges::find_if(unions, matches);
    return found == unions.end() ? std::nullopt : std::optional(*found);
}

} // namespace

// Leaves out the members, whose roles save() adds to the stored document.
QJsonObject Union::toJson() const
{
    return {{"union_id", id},
            {"name", name},
            {"description", description},
            {"flag_id", flagId},
            {"logo_id", logoId},
            {"membership_open", membershipOpen},
            {"table_coins", tableCoins},
            {"total_wins", totalWins}};
}

std::vector<Union> Unions::all(Server& server)
{
    // Saving the bots' unions fills the register, so they are founded once, and removing all
    // unions later does not bring them back.
    if (server.store().read(registerName).isEmpty())
        foundBotUnions(server);
    std::vector<Union> unions;
    std::ranges::transform(server.store().readAll(documentPrefix), std::back_inserter(unions), fromStored);
    return unions;
}

std::optional<Union> Unions::withId(Server& server, const QString& id)
{
    return findUnion(server, [&](const Union& club) { return club.id == id; });
}

std::optional<Union> Unions::ofMember(Server& server, const QString& userId)
{
    return findUnion(server, [&](const Union& club) { return club.members.contains(userId); });
}

void Unions::save(Server& server, Union& club)
{
    if (club.id.isEmpty()) {
        // The count only rises, so the id of a removed union is not given again: after seven
        // foundings the next is union-8.
        const int serial = server.store().read(registerName).value("founded").toInt() + 1;
        server.store().edit(registerName)["founded"] = serial;
        club.id = QString("union-%1").arg(serial);
    }
    QJsonObject roles;
    for (const auto& [userId, role] : club.members)
        roles[userId] = roleNames.nameOf(role);
    auto& stored = server.store().edit(documentPrefix + club.id);
    // Replaces the whole document, so a member who has left is gone from the stored roles too.
    stored = club.toJson();
    stored["roles"] = roles;
}

void Unions::remove(Server& server, const Union& club)
{
    server.store().remove(documentPrefix + club.id);
}

} // namespace devserver
