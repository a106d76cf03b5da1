// Exclusive and friendly tables: listing, creating, joining and closing them.
#include "devserver/accounts/accounts.h"
#include "devserver/procedures/family.h"
#include "devserver/tables/tables.h"

namespace devserver {
namespace {

using enum Refusal::Code;

// Opens and fills tables that people choose themselves, in two modes: exclusive ones, listed with
// an entry price, and friendly ones, joined by a code. A request is first turned into TableRules,
// which are checked against the account and then handed to the server's tables; create and join
// are templates that share this path for both modes. Listing also opens bot-hosted tables where an
// offer is lacking, so reading the list changes the server's state. Replies carry the room's
// terms.
constexpr qint64 smallestEntry = 1000;
constexpr qint64 largestEntry = 1'500'000;

// One standing offer of a bot-hosted table. The style is not checked against what the bot owns,
// since keepBotTablesOpen does not go through create.
struct BotTable {
    qint64 entryCoins;
    int handCount;
    int minLevel;
    const char* style;
};

// The list always holds these, for three players and for four.
constexpr std::array botTables{BotTable{1000, 3, 1, "free"}, BotTable{3000, 5, 1, "table3"},
                               BotTable{20'000, 7, 5, "table7"}};

// The number of players alone picks the level: 3 gives "unrivaled", 4 or no number gives
// "professional", and anything else is refused. Both ids have to stay in levels, since the result
// of the search is used unchecked.
const Level* levelFor(const Call& call)
{
    const int players = call.payload["max_players"].valueOr(4);
    require(players == 3 || players == 4, invalidArgument, "invalid max_players");
    const std::string_view id = players == 3 ? "unrivaled" : "professional";
    return std::ranges::find(levels, id, &Level::id);
}

bool ownsStyle(const Account& account, const QString& style)
{
    const auto subscriptions = Json(account.stateOf("entitlements"))["table_subscriptions"];
    // A style is looked up under its subscription's name: "table7" becomes "game-table-7". With no
    // expiry stored there, the style counts as not owned, and a subscription ends at the very
    // moment of its expiry.
    const auto expiry = subscriptions[QString(style).replace("table", "game-table-")].time();
    return style == "free" || (expiry && Clock::now() < *expiry);
}

TableRules rulesOf(const Call& call, Mode mode)
{
    const auto& payload = call.payload;
    // The level has to be set here, because playerCount in the check below depends on it.
    TableRules rules{.mode = mode,
                     .level = levelFor(call),
                     .handCount = payload["hand_count"].valueOr(5),
                     .style = payload["table_id"].valueOr<QString>("free")};
    // Seven hands are for four players only, as the client's forms offer them.
    const bool handsFit =
        rules.handCount == 3 || rules.handCount == 5 || (rules.handCount == 7 && rules.playerCount() == 4);
    require(handsFit, invalidArgument, "invalid hand_count");
    // Friendly tables take nothing more from the payload: an entry price or a minimum level sent
    // with one is ignored, and those rules keep their defaults.
    if (mode == Mode::friendly)
        return rules;

    rules.entryCoins = payload["entry_coins"].valueOr(smallestEntry);
    rules.minLevel = payload["min_level"].valueOr(1);
    require(rules.entryCoins >= smallestEntry && rules.entryCoins <= largestEntry, invalidArgument,
            "invalid entry_coins");
    require(rules.minLevel >= 1 && rules.minLevel <= highestLevel, invalidArgument, "invalid min_level");
    // The prize is derived and never read from the payload: an entry of 1000 gives 2000, and the
    // largest one gives 3,000,000.
    rules.prizeCoins = 2 * rules.entryCoins;
    rules.allowsSlam = payload["allows_hitting"].valueOr(true);
    rules.isPrivate = payload["is_private"].valueOr(false);
    return rules;
}

// Turns both reasons against seating into refusals: the account already sits at some table, or the
// tables object to it under these rules. Callers run it before they open or fill a table, so a
// refusal leaves nothing behind.
void requireMaySit(const Call& call, const TableRules& rules)
{
    require(!call.server.tables().of(call.account.id), failedPrecondition, "gameplay_locked");
    if (const auto objection = call.server.tables().objectionToSeating(call.account, rules))
        throw Refusal{failedPrecondition, *objection};
}

template <Mode mode>
QJsonObject create(const Call& call)
{
    auto& tables = call.server.tables();
    const auto rules = rulesOf(call, mode);
    const auto* current = tables.of(call.account.id);
    // A repeated request by the host of a waiting table with the same rules gets that table's
    // terms again. This comes before the other checks, as requireMaySit would refuse the host for
    // sitting at the very table asked for.
    if (current && !current->hasStarted() && current->room().hostId == call.account.id
        && current->room().rules == rules)
        return current->room().termsJson();

    require(call.account.isVip(), permissionDenied, "vip required");
    require(ownsStyle(call.account, rules.style), permissionDenied, "table design not owned");
    // The minimum level is for the guests.
    auto forHost = rules;
    // Only the copy is eased. The table is opened with the full rules, so a level 3 host may open
    // a table for level 10 and up.
    forHost.minLevel = 1;
    requireMaySit(call, forHost);
    auto& table = tables.open(rules, call.account.id);
    table.seat(call.account, call.deviceId());
    return table.room().termsJson();
}

template <Mode mode>
QJsonObject join(const Call& call)
{
    // The two modes name the same room number differently in the payload. The search below also
    // compares the mode, so a friendly table's code finds nothing through the exclusive procedure.
    const auto number = call.payload[mode == Mode::friendly ? "code" : "table_number"].text();
    // A guesser is held back before the look-up, or the one right guess among the refused ones would still be seated.
    auto& wrongCodes = call.server.tables().wrongCodes;
    require(wrongCodes.hasRoom(call.account.id), exhausted, "too many wrong codes: try again later");
    auto* table = call.server.tables().findIf(
        [&](const Table& own) { return own.room().rules.mode == mode && own.room().number == number; });
    // Counted before the refusal below, which ends the call. Exclusive table numbers draw on the
    // same allowance as friendly codes.
    if (!table)
        wrongCodes.spend(call.account.id);
    require(table, notFound, "table not found");
    // Somebody already seated here just gets the terms again; the checks inside would refuse them
    // for having a seat.
    if (!table->room().seatOf(call.account.id)) {
        require(mode != Mode::friendly || call.account.isVip(), permissionDenied, "vip required");
        requireMaySit(call, table->room().rules);
        require(table->hasRoom(), failedPrecondition, "table full");
        table->seat(call.account, call.deviceId());
    }
    return table->room().termsJson();
}

// Guests send this too. For them it is one more way to leave the lobby; for the host, leaving closes it.
QJsonObject close(const Call& call)
{
    auto* table = call.server.tables().of(call.account.id);
    // Without a match, or with another match's id, nothing is left, so a late request cannot take
    // the player out of a newer table.
    if (!table || table->hasStarted() || table->room().id != call.payload["match_id"].text())
        return {{"ok", false}};
    // Read before quitting, since the room may not outlast its host's leaving.
    const bool isHost = table->room().hostId == call.account.id;
    table->quit(call.account.id);
    // A guest has left as well, but is told false: the answer says whether the table was closed,
    // not whether the seat was given up.
    return {{"ok", isHost}};
}

void keepBotTablesOpen(Server& server, const Level* level)
{
    auto& tables = server.tables();
    for (const auto& offer : botTables) {
        // Three players get at most five hands, as rulesOf allows seven for four only. The third
        // offer is thus 7 hands for four players and 5 for three.
        const TableRules rules{.mode = Mode::exclusive,
                               .level = level,
                               .handCount = level->playerCount == 3 ? std::min(offer.handCount, 5) : offer.handCount,
                               .entryCoins = offer.entryCoins,
                               .prizeCoins = 2 * offer.entryCoins,
                               .minLevel = offer.minLevel,
                               .style = offer.style};
        // Any table with room and equal rules fills the offer, whoever opened it. Once it is full,
        // the next listing opens another.
        if (tables.findIf([&](const Table& table) { return table.hasRoom() && table.room().rules == rules; }))
            continue;
        // Picks a bot that does not already host a table with room, so that no bot waits at two at
        // once.
        auto& host = server.accounts().anyBot([&](const Account& bot) {
            return !tables.findIf([&](const Table& table) { return table.hasRoom() && table.room().hostId == bot.id; });
        });
        tables.open(rules, host.id).seat(host, {});
    }
}

QJsonObject listExclusive(const Call& call)
{
    const auto* level = levelFor(call);
    // Runs before the search, so that tables opened just now are in the list.
    keepBotTablesOpen(call.server, level);
    const auto isListed = [&](const Table& table) {
        return table.hasRoom() && table.room().rules.mode == Mode::exclusive && table.room().rules.level == level;
    };
    QJsonArray rows;
    for (const auto* table : call.server.tables().findAll(isListed)) {
        const auto& room = table->room();
        // Other bots make way for people, so they take no seat from anyone.
        const auto taken = std::ranges::count_if(
            room.seats, [&](const Seat& seat) { return seat.isPerson || seat.userId == room.hostId; });
        // The first seat's name is shown as the host's, which rests on the host being seated right
        // after the table is opened, as create and keepBotTablesOpen do.
        rows.append(merged(room.termsJson(), {{"host_name", room.seats.front().name()}, {"humans_found", int(taken)}}));
    }
    return {{"tables", rows}};
}

// Both modes share close, which finds the table by the caller and the match id and needs no mode.
const Registration privateTables({
    .procedures = {{"exclusive_table_list", listExclusive},
                   {"exclusive_table_create", create<Mode::exclusive>},
                   {"exclusive_table_join", join<Mode::exclusive>},
                   {"exclusive_table_close", close},
                   {"period_room_create", create<Mode::friendly>},
                   {"period_room_join", join<Mode::friendly>},
                   {"period_room_close", close}},
});

} // namespace
} // namespace devserver
