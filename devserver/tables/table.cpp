/*
 * Routes joins, departures and messages from the sockets to the lobby until a match exists, and to
 * the match from then on. The lobby starts the match through the callback it is given, and stays
 * alive to provide snapshots. All three share m_room, to which lobby and match hold references, so
 * it must be built before them and outlive them.
 */
#include "devserver/tables/table.h"

#include "devserver/procedures/family.h"
#include "devserver/server.h"
#include "devserver/tables/tables.h"

namespace devserver {

Table::Table(Room room)
    : m_room(std::move(room))
    , m_lobby(m_room, [this] { m_match.emplace(m_room); })
{
    m_room.server.realtime().host(m_room.id, *this);
}

Table::~Table()
{
    // Refunds the stakes still held and ends the hosting, which was given a reference to this
    // table.
    m_room.close();
}

QString Table::phase() const
{
    // The match exists from the start of its countdown, but the phase stays "lobby" until that
    // ends.
    return m_match && !m_match->isCountingDown() ? "playing" : "lobby";
}

QJsonObject Table::snapshotFor(const QString& userId) const
{
    return merged(m_lobby.snapshotFor(m_room.seatOf(userId).value()), {{"phase", phase()}});
}

QJsonObject Table::viewFor(const QString& userId) const
{
    return m_match ? m_match->viewFor(m_room.seatOf(userId).value()) : QJsonObject();
}

void Table::seat(Account& account, const QString& deviceId)
{
    m_lobby.seat(account, deviceId);
    // A seat is held in memory alone: should the fee that it took not be stored, the player does not keep it either.
    // The table may close before then, so it is found again.
    m_room.server.onUndone([&tables = m_room.server.tables(), userId = account.id] {
        // Looks the person up by id, and does nothing if they no longer sit at a table.
        if (auto* table = tables.of(userId))
            table->quit(userId);
    });
}

void Table::quit(const QString& userId)
{
    const int seat = m_room.seatOf(userId).value();
    // A quit during the countdown goes to forfeit too, which then charges nothing.
    m_match ? m_match->forfeit(seat) : m_lobby.quit(seat);
}

void Table::releaseLock(const QString& userId)
{
    // With no device named, isLockHolder accepts any.
    m_room.seats[m_room.seatOf(userId).value()].deviceId.clear();
}

std::optional<QString> Table::objectionToJoining(const QString& userId) const
{
    return m_room.seatOf(userId) ? std::nullopt : std::optional<QString>("not in roster");
}

void Table::onJoined(const QString& userId)
{
    const int seat = m_room.seatOf(userId).value();
    // A join on another socket shows the others nothing new: only the joiner needs the lobby.
    if (!m_match && !m_room.seats[seat].absentUntil)
        return m_room.send(seat, Opcode::lobby, snapshotFor(userId));
    if (!m_match)
        return m_lobby.setPresent(seat, true);
    // The lobby goes first, then the view from setPresent. During the countdown the lobby comes
    // without a view, as sendView holds it back.
    m_room.send(seat, Opcode::lobby, snapshotFor(userId));
    m_match->setPresent(seat, true);
}

void Table::onLeft(const QString& userId)
{
    // After a quit the person is no longer found, so the socket that closes behind them changes
    // nothing.
    if (const auto seat = m_room.seatOf(userId))
        m_match ? m_match->setPresent(*seat, false) : m_lobby.setPresent(*seat, false);
}

void Table::onMessage(const QString& userId, int code, const Json& body)
{
    const auto seat = m_room.seatOf(userId);
    // The code comes from the client and may match no opcode; such a message falls through here or
    // in Match::receive without an answer.
    const auto opcode = static_cast<Opcode>(code);
    if (!seat)
        return;
    if (opcode == Opcode::leave) {
        quit(userId);
    } else if (opcode == Opcode::sync) {
        // Checked before anything is built, since one request can bring both the lobby and the
        // view.
        if (!m_viewRequests.take(*seat, [&] { m_room.sendError(*seat, "sync_rate_limited"); }))
            return;
        m_room.send(*seat, Opcode::lobby, snapshotFor(userId));
        if (m_match)
            m_match->sendView(*seat);
    } else if (m_match) {
        m_match->receive(*seat, opcode, body);
    } else if (opcode == Opcode::start) {
        m_lobby.requestStart(*seat);
    } else if (opcode == Opcode::gift) {
        m_room.sendError(*seat, "gift_not_started");
    }
}

} // namespace devserver
