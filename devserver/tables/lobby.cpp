/*
 * Fills a room's seats before its game and decides when the game starts. Newcomers take free seats
 * or those of bots, and bots fill what is left at a set pace. Changes to the seats lead to
 * changed(), which sends people their snapshots and plans the timers again: the next bot, the
 * automatic start and the eviction of whoever stays absent too long. start() closes the lobby to
 * newcomers and then calls the callback given at construction.
 */
#include "devserver/tables/lobby.h"

#include "devserver/accounts/accounts.h"
#include "devserver/procedures/family.h"
#include "devserver/wire/realtime.h"

namespace devserver {
namespace {

// The waits before the first bot and before each later one. With quickBots, one person alone at a
// table of four gets bots after about 4, 4.9 and 5.8 seconds, and the game starts at about 6.5.
struct BotPace {
    Milliseconds first;
    Milliseconds next;
};

constexpr BotPace quickBots{4s, 900ms};
// Leaves a host the time to pass the code on.
constexpr BotPace patientBots{15s, 4s};

constexpr auto pauseBeforeStart = 700ms;
constexpr auto guestPatience = 20s;
constexpr auto hostPatience = 60s;

// The second person to come is the first one's partner.
std::vector<int> seatingOrder(int playerCount)
{
    return playerCount == 4 ? std::vector{0, 2, 1, 3} : std::vector{0, 1, 2};
}

} // namespace

Lobby::Lobby(Room& room, std::function<void()> start)
    : m_room(room)
    , m_start(std::move(start))
{
}

std::optional<int> Lobby::seatForNewcomer() const
{
    if (m_started || m_room.isClosed)
        return std::nullopt;
    for (const int index : seatingOrder(m_room.rules.playerCount())) {
        // A person may take a bot's seat, unless that bot is the host.
        const auto& seat = m_room.seats[index];
        if (seat.isFree() || (!seat.isPerson && seat.userId != m_room.hostId))
            return index;
    }
    return std::nullopt;
}

void Lobby::seat(Account& account, const QString& deviceId)
{
    // Throws when there is no seat, so callers ask seatForNewcomer() first.
    const int index = seatForNewcomer().value();
    m_room.sit(index, account, deviceId);
    if (!account.isBot)
        setPresent(index, m_room.server.realtime().hasJoined(m_room.id, account.id));
}

void Lobby::seatBot()
{
    // Bots fill the seating order from its end, at four seats 3, 1, 2, 0, so that the partner's
    // seat stays open longest for a person.
    const auto order = seatingOrder(m_room.rules.playerCount());
    const auto free =
        std::find_if(order.rbegin(), order.rend(), [this](int seat) { return m_room.seats[seat].isFree(); });
    if (free == order.rend())
        return;
    m_room.sit(*free, m_room.server.accounts().anyBot([this](const Account& bot) {
        return std::ranges::count(m_room.seats, bot.id, &Seat::userId) == 0;
    }));
    changed();
}

void Lobby::quit(int seat)
{
    m_room.release(seat);
    // The exchange empties the seat and yields its old user id in one step, since the host could
    // not be told once the seat is cleared.
    const bool wasHost = std::exchange(m_room.seats[seat], {}).userId == m_room.hostId;
    if (wasHost || m_room.people().empty())
        m_room.close("host_left");
    changed();
}

void Lobby::setPresent(int index, bool present)
{
    auto& seat = m_room.seats[index];
    const auto patience = seat.userId == m_room.hostId ? hostPatience : guestPatience;
    // Each call with `present` false starts the patience afresh: 60 seconds for the host, 20 for a
    // guest.
    seat.absentUntil = present ? std::nullopt : std::optional(Clock::now().addSecs(patience.count()));
    changed();
}

void Lobby::requestStart(int seat)
{
    // Absent people do not hold up a start that the host asks for, as they do the automatic one.
    if (m_room.seats[seat].userId != m_room.hostId)
        m_room.sendError(seat, "not_host");
    else if (!m_room.isFull())
        m_room.sendError(seat, "table_not_full");
    else
        start();
}

void Lobby::start()
{
    // Set before changed(), so that the snapshots say "ready" and the timers stop before the game
    // takes over.
    m_started = true;
    changed();
    m_start();
}

bool Lobby::isHostedByPerson() const
{
    return m_room.seatOf(m_room.hostId).has_value();
}

void Lobby::changed()
{
    for (const int seat : m_room.people())
        m_room.send(seat, Opcode::lobby, snapshotFor(seat));
    // These two are planned afresh on each change, while the bot timer keeps its countdown, or
    // frequent changes could put off the next bot again and again.
    m_autoStart.stop();
    m_eviction.stop();
    if (m_started || m_room.people().empty())
        return m_nextBot.stop();
    planBots();
    planStart();
    planEviction();
}

void Lobby::planBots()
{
    if (m_room.isFull())
        return m_nextBot.stop();
    if (m_nextBot.isActive())
        return;
    const auto pace = isHostedByPerson() ? patientBots : quickBots;
    const bool hasBot =
        std::ranges::any_of(m_room.seats, [](const Seat& seat) { return !seat.isFree() && !seat.isPerson; });
    m_nextBot.start(hasBot ? pace.next : pace.first, [this] { seatBot(); });
}

void Lobby::planStart()
{
    // A room whose host is seated waits for requestStart() instead. A change during the pause
    // cancels it, and it begins again only if the room is still full with nobody absent.
    if (!isHostedByPerson() && m_room.isFull() && m_room.absentPeople().empty())
        m_autoStart.start(pauseBeforeStart, [this] { start(); });
}

void Lobby::planEviction()
{
    // One timer serves all absences: quit() ends in changed(), which plans the next one.
    if (const auto seat = m_room.firstToTimeOut())
        m_eviction.start(timeBetween(Clock::now(), *m_room.seats[*seat].absentUntil), [this, seat] { quit(*seat); });
}

QJsonArray Lobby::slotsFor(int viewer) const
{
    const int count = m_room.rules.playerCount();
    QJsonArray list;
    for (int step = 0; step < count; ++step) {
        // Counts round the table from the viewer: viewer 3 of four gets seats 3, 0, 1, 2, with
        // seat 1 as partner. In a ranked game of three, viewer 1 gets 2, 0, 1.
        const auto& seat = m_room.seats[(viewer + step) % count];
        const char* role = step == 0 ? "you" : step == 2 && count == 4 ? "partner" : "opponent";
        const bool isBot = !seat.isFree() && !seat.isPerson;
        list.append(merged(seat.profile, {{"role", role}, {"is_found", !seat.isFree()}, {"is_bot", isBot}}));
    }
    // The board of a ranked three-player game keeps its last place for the viewer.
    if (count == 3 && m_room.rules.mode == Mode::ranked)
        list.append(list.takeAt(0));
    return list;
}

QJsonObject Lobby::snapshotFor(int seat) const
{
    const auto& rules = m_room.rules;
    QJsonObject snapshot{{"status", m_started ? "ready" : "waiting"},
                         {"ready", m_started},
                         {"slots", slotsFor(seat)},
                         {"your_seat", seat},
                         {"humans_found", int(m_room.people().size())},
                         {"balances", m_room.balancesAt(seat)}};
    if (rules.mode == Mode::ranked)
        return snapshot;

    // The closing time is sent only while the host is absent and the game has not started.
    if (const auto host = m_room.seatOf(m_room.hostId); host && !m_started && m_room.seats[*host].absentUntil)
        snapshot["host_offline_close_at"] = m_room.seats[*host].absentUntil->toSecsSinceEpoch();
    return merged(merged(snapshot, m_room.termsJson()),
                  {{"is_host", m_room.seats[seat].userId == m_room.hostId},
                   {"player_count", rules.playerCount()},
                   {"target_hands", rules.handCount},
                   {"can_start", m_room.isFull()},
                   {"disconnected", m_room.disconnectedJson()}});
}

} // namespace devserver
