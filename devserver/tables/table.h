// One table from its first seat to its close: the match that sockets join. It passes what happens to its lobby or
// match.
#pragma once

#include "devserver/tables/lobby.h"
#include "devserver/tables/match.h"
#include "devserver/tables/seat_budgets.h"
#include "devserver/wire/realtime.h"

namespace devserver {

class Table final : private MatchHandler {
public:
    explicit Table(Room room);
    ~Table() override;

    const Room& room() const { return m_room; }
    bool hasStarted() const { return m_match.has_value(); }
    bool hasRoom() const { return m_lobby.seatForNewcomer().has_value(); }
    // "lobby" or "playing".
    QString phase() const;
    // For a person who sits here. The view is empty before the start.
    QJsonObject snapshotFor(const QString& userId) const;
    QJsonObject viewFor(const QString& userId) const;

    // Only while it has room.
    void seat(Account& account, const QString& deviceId);
    // Leaves the lobby, or forfeits the match.
    void quit(const QString& userId);
    void releaseLock(const QString& userId);

private:
    std::optional<QString> objectionToJoining(const QString& userId) const override;
    void onJoined(const QString& userId) override;
    void onLeft(const QString& userId) override;
    void onMessage(const QString& userId, int opcode, const Json& body) override;

    Room m_room;
    Buckets<int> m_viewRequests{SeatBudgets::viewRequests};
    Lobby m_lobby;
    std::optional<Match> m_match;
};

} // namespace devserver
