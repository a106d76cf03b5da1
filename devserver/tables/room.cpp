/*
 * Keeps who sits where, takes and returns entry fees, and sends messages to the people at the
 * table. A seat counts as a person's by isPerson, not by its user id, which stays after a release;
 * people() applies this, and the lookups, broadcasts and closing build on it. The fee moves from
 * coins to stake in sit, and release returns whatever a settlement has not taken by then.
 */
#include "devserver/tables/room.h"

#include "devserver/accounts/accounts.h"
#include "devserver/server.h"
#include "devserver/wire/realtime.h"
#include "devserver/wire/values.h"

namespace devserver {
namespace {

constexpr int lockTakenNotice = 1101;
constexpr int lockFreedNotice = 1102;

} // namespace

std::optional<int> Room::seatOf(const QString& userId) const
{
    // Whoever has forfeited is no longer found, though the seat still carries the id.
    for (const int seat : people()) {
        if (seats[seat].userId == userId)
            return seat;
    }
    return std::nullopt;
}

std::vector<int> Room::people() const
{
    // Seats come in ascending order and as a copy, so close can release people while it walks the
    // list.
    std::vector<int> taken;
    for (int seat = 0; seat < std::ssize(seats); ++seat) {
        if (seats[seat].isPerson)
            taken.push_back(seat);
    }
    return taken;
}

std::vector<int> Room::absentPeople() const
{
    auto absent = people();
    std::erase_if(absent, [this](int seat) { return !seats[seat].absentUntil; });
    return absent;
}

std::optional<int> Room::firstToTimeOut() const
{
    const auto absent = absentPeople();
    if (absent.empty())
        return std::nullopt;
    // absentPeople keeps only seats with a deadline, so there is one to read; between equal
    // deadlines the lowest seat wins.
    return std::ranges::min(absent, {}, [this](int seat) { return *seats[seat].absentUntil; });
}

bool Room::isFull() const
{
    // A bot's seat counts as taken, and so does that of a person who has forfeited.
    return std::ranges::none_of(seats, &Seat::isFree);
}

bool Room::isLockHolder(const QString& userId, const QString& deviceId) const
{
    // The user must be sitting here as a person: value() throws otherwise.
    const auto& holder = seats[seatOf(userId).value()].deviceId;
    return holder.isEmpty() || holder == deviceId;
}

Account& Room::accountAt(int seat) const
{
    return server.accounts().get(seats[seat].userId);
}

QJsonObject Room::balancesAt(int seat) const
{
    return server.accounts().peek(seats[seat].userId)->balancesJson();
}

void Room::sit(int seat, Account& account, const QString& deviceId)
{
    if (!account.isBot) {
        // The balance is not checked here. With 1000 coins and a fee of 200, the account is left
        // with 800 coins and a stake of 200.
        account.coins -= rules.entryCoins;
        account.stake = rules.entryCoins;
        server.realtime().notify(account.id, lockTakenNotice, "gameplay_lock");
    }
    // Replaces the whole seat, which also clears any deadline of its last holder. The profile is
    // the one at this moment and does not follow later changes to the account.
    seats[seat] = {
        .userId = account.id, .profile = account.publicJson(), .isPerson = !account.isBot, .deviceId = deviceId};
}

void Room::release(int seat)
{
    auto& account = accountAt(seat);
    // The exchange empties the stake as it reads it, so a second release, or one after a
    // settlement, adds nothing.
    account.coins += std::exchange(account.stake, 0);
    seats[seat].isPerson = false;
    server.realtime().notify(account.id, lockFreedNotice, "gameplay_lock");
    server.commit();
}

void Room::close(const QString& reason)
{
    // Must come before the releases, since a broadcast reaches only those who still count as
    // people.
    if (!reason.isEmpty())
        broadcast(Opcode::ended, {{"cancelled", true}, {"reason", reason}, {"match_id", id}});
    for (const int seat : people())
        release(seat);
    server.realtime().unhost(id);
    isClosed = true;
}

void Room::send(int seat, Opcode opcode, const QJsonObject& body) const
{
    server.realtime().send(id, seats[seat].userId, static_cast<int>(opcode), body);
}

bool Room::refuse(int seat, const QString& code) const
{
    // Each seat has its own bucket, so one that floods does not use up the refusals of the others.
    if (refusals.take(seat) != Bucket::Verdict::allowed)
        return false;
    send(seat, Opcode::error, {{"error", code}});
    return true;
}

void Room::broadcast(Opcode opcode, const QJsonObject& body) const
{
    for (const int seat : people())
        send(seat, opcode, body);
}

QJsonObject Room::termsJson() const
{
    // The number goes under room_code for a friendly table and under table_number for the other
    // modes.
    return {{"match_id", id},
            {"mode", modeNames.nameOf(rules.mode)},
            {"level_id", rules.level->id},
            {rules.mode == Mode::friendly ? "room_code" : "table_number", number},
            {"host_id", hostId},
            {"table_id", rules.style},
            {"max_players", rules.playerCount()},
            {"hand_count", rules.handCount},
            {"entry_coins", rules.entryCoins},
            {"prize_coins", rules.prizeCoins},
            {"min_level", rules.minLevel},
            {"allows_hitting", rules.allowsSlam},
            {"is_private", rules.isPrivate}};
}

QJsonArray Room::disconnectedJson() const
{
    QJsonArray absent;
    for (const int index : absentPeople()) {
        const auto& seat = seats[index];
        absent.append(QJsonObject{{"user_id", seat.userId},
                                  {"name", seat.name()},
                                  {"seat", index},
                                  {"deadline_at", seat.absentUntil->toSecsSinceEpoch()},
                                  {"remaining_sec", secondsUntil(*seat.absentUntil)}});
    }
    return absent;
}

} // namespace devserver
