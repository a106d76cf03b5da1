// A player's matches seen from outside the table: the live one and its lock, results, statistics and gifts.
#include "devserver/accounts/notices.h"
#include "devserver/accounts/statistics.h"
#include "devserver/procedures/family.h"
#include "devserver/tables/settlement.h"
#include "devserver/tables/tables.h"

namespace devserver {
namespace {

// Limits "past_results", and so how far back matchStatus can recognise a finished match.
constexpr qsizetype rememberedResults = 20;

// Null when the player sits at no table; callers must check.
Table* tableOf(const Call& call)
{
    return call.server.tables().of(call.account.id);
}

QJsonObject resume(const Call& call)
{
    const auto* table = tableOf(call);
    const QJsonObject status{{"active", table != nullptr}, {"available", table != nullptr}, {"finished", false}};
    // The later objects win on a shared name, so the room's terms could replace a status member,
    // and the phase could replace either.
    return table ? merged(merged(status, table->room().termsJson()), {{"phase", table->phase()}}) : status;
}

QJsonObject matchStatus(const Call& call)
{
    const auto id = call.payload["match_id"].text();
    // The live table answers only if it is the match asked about. A player may ask about an old
    // match while sitting in a new one.
    if (const auto* table = tableOf(call); table && table->room().id == id)
        return resume(call);
    // An id that is not found still gets a full reply, with "finished" false. That is also the
    // answer for a match that has dropped out of the remembered results.
    const auto result = findNotice(call.account, "past_results", id, "match_id");
    return merged(result.value_or(QJsonObject()),
                  {{"match_id", id}, {"active", false}, {"available", false}, {"finished", result.has_value()}});
}

QJsonObject lockStatus(const Call& call)
{
    const auto* table = tableOf(call);
    if (!table)
        return {{"locked", false}, {"is_holder", false}};
    const auto& room = table->room();
    // The lock is reported as held whenever the player has a table. Whether this caller holds it
    // is asked with both account and device, so a second device of the same player can see it
    // locked without being the holder.
    return {{"locked", true},
            {"is_holder", room.isLockHolder(call.account.id, call.deviceId())},
            {"match_id", room.id},
            {"resumable_match_id", room.id}};
}

// The seat stays taken: the client also releases the lock when its window is hidden.
QJsonObject releaseLock(const Call& call)
{
    // A release from a device that is not the holder changes nothing and is still answered with
    // ok.
    if (auto* table = tableOf(call); table && table->room().isLockHolder(call.account.id, call.deviceId()))
        table->releaseLock(call.account.id);
    return ok();
}

QJsonObject acknowledgeResult(const Call& call)
{
    // The client may send either the notice's own id or the match's id in "id", so the value is
    // tried against both members.
    for (const auto* key : {"id", "match_id"})
        removeNotice(call.account, "match_results", call.payload["id"].text(), key);
    return ok();
}

// The settlement has counted the match already, and the client's word would not be taken for it.
QJsonObject recordCasualMatch(const Call& call)
{
    return ok({{"stats", statisticsOf(call.account)}});
}

QJsonObject giftQuota(const Call& call)
{
    return giftQuotaOf(call.account);
}

QJsonObject publicRecord(Server&, const Account& account)
{
    return {{"stats", statisticsOf(account)}, {"gifts", QJsonObject{{"counts", account.stateOf("gifts_received")}}}};
}

QJsonObject ownRecord(Server& server, Account& account)
{
    // Adds to the public record what concerns the player alone: results not yet acknowledged and
    // whether the first match is still to come.
    return merged(
        publicRecord(server, account),
        {{"match_results", noticesOf(account, "match_results")}, {"tutorial_pending", awaitsFirstMatch(account)}});
}

void recordResult(Server&, Account& account, const Settlement& settlement)
{
    // This hook runs after the rewards are paid, so the coins and cups noted here are the final
    // ones.
    const QJsonObject result{
        {"match_id", settlement.matchId},         {"mode", modeNames.nameOf(settlement.rules.mode)},
        {"level_id", settlement.rules.level->id}, {"won", settlement.won},
        {"coin_delta", settlement.coinDelta()},   {"cup_delta", settlement.cupDelta}};
    recordMatch(account, settlement);
    // The same result goes into two lists. The first is emptied by acknowledgeResult; the second
    // stays, so that matchStatus can still report the match afterwards.
    addNotice(account, "match_results", result);
    addNotice(account, "past_results", result);
    // Trimmed after adding, so the newest result is among those kept and a twenty-first pushes out
    // the oldest.
    keepLatestNotices(account, "past_results", rememberedResults);
}

void leaveTable(Server& server, Account& account)
{
    // An account being deleted gives up its seat first, so that its table is not left with a
    // player who no longer exists.
    if (auto* table = server.tables().of(account.id))
        table->quit(account.id);
}

QJsonObject currentView(const Call& call)
{
    const auto* table = tableOf(call);
    return table ? table->viewFor(call.account.id) : QJsonObject();
}

QJsonObject addResult(const Call& call)
{
    // The payload is stored as it comes, in the list to be acknowledged but not in "past_results",
    // so matchStatus will not find it.
    addNotice(call.account, "match_results", call.payload.required<QJsonObject>());
    return ok();
}

QJsonObject skipTutorial(const Call& call)
{
    // Without the member the tutorial counts as skipped; sending false takes that back.
    call.account.state["tutorial"]["skipped"] = call.payload["skipped"].valueOr(true);
    return ok();
}

// Bots say nothing: this says for the seat `from` places after the account's own, what a person there could, an emoji
// to all or a gift to the seat `to` places after the account's, unpaid and uncounted.
QJsonObject seatTalk(const Call& call)
{
    const auto* table = tableOf(call);
    require(table && table->hasStarted(), Refusal::failedPrecondition, "not at a table in play");
    const auto& room = table->room();
    const int seats = static_cast<int>(room.seats.size());
    const auto placeAfterOwn = [&](const char* key) {
        const int offset = call.payload[key].required<int>();
        // The range is checked before the sum, since a negative offset could give a negative
        // remainder and so no valid seat.
        require(offset >= 0 && offset < seats, Refusal::invalidArgument, "no such seat");
        // From seat 2 of four, an offset of 3 gives (2 + 3) % 4 = 1, and an offset of 0 is the
        // account's own seat.
        return (*room.seatOf(call.account.id) + offset) % seats;
    };
    const int from = placeAfterOwn("from");
    // An emoji takes precedence: when one is given, "to" and "gift_id" are not read at all.
    if (const auto emoji = call.payload["emoji_id"].text(); !emoji.isEmpty()) {
        room.broadcast(Opcode::chat, {{"kind", "emoji"}, {"seat", from}, {"emoji_id", emoji}});
    } else {
        const int to = placeAfterOwn("to");
        // Equal offsets mean the same seat, since both are below the number of seats. The check
        // comes before the broadcast, so a refused gift reaches nobody.
        require(to != from, Refusal::invalidArgument, "a gift to oneself");
        room.broadcast(Opcode::gift,
                       {{"kind", "gift"},
                        {"gift_id", call.payload["gift_id"].required<QString>()},
                        {"from_seat", from},
                        {"to_seat", to}});
    }
    return ok();
}

QJsonObject forgetMatches(Server& server, const Json&)
{
    server.tables().forgetAll();
    return ok();
}

// The hooks tie these procedures to the rest of the server: recordResult fills the lists that
// matchStatus, acknowledgeResult and ownRecord work with, and leaveTable runs when an account is
// deleted.
const Registration matches({
    .procedures = {{"player_resume", resume},
                   {"active_match_status", matchStatus},
                   {"gameplay_lock_status", lockStatus},
                   {"gameplay_lock_release", releaseLock},
                   {"match_result_ack", acknowledgeResult},
                   {"profile_record_casual_match", recordCasualMatch},
                   {"gift_quota", giftQuota}},
    .accountSwitches =
        {{"view", currentView}, {"match_result", addResult}, {"skip_tutorial", skipTutorial}, {"seat_talk", seatTalk}},
    .serverSwitches = {{"forget_matches", forgetMatches}},
    .playerSync = ownRecord,
    .publicProfile = publicRecord,
    .matchFinished = recordResult,
    .accountDeleting = leaveTable,
});

} // namespace
} // namespace devserver
