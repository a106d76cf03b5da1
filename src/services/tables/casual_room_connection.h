// The lobby of a private table on the shared socket, from the moment the player creates or joins the table
// (CasualTableEntry) until its match begins: snapshots of the seats, the table's close, the start of play, and the
// host's start and a leave. The play screen owns it, detaches it when play begins and disposes of it when it closes.
#pragma once

#include "core/async/event.h"
#include "core/async/observable.h"
#include "core/async/task.h"
#include "services/audio/casual_lobby_join_tracker.h"
#include "services/backend/socket_messages.h"
#include "services/match/link/table_closure.h"
#include "services/tables/casual_lobby_snapshot.h"
#include "services/tables/casual_play_route_args.h"
#include "services/tables/casual_room_keepalive.h"
#include "services/tables/rooms_repository.h"

#include <deque>

class CasualRoomConnection : public Owner, public std::enable_shared_from_this<CasualRoomConnection> {
    struct Private {};

public:
    static constexpr auto lobbySnapshotTimeout = 5s;

    // Joins the match of the table that `values` describes; null without a socket or when the join fails. The active
    // match resume opens a table again through it.
    static Task<std::shared_ptr<CasualRoomConnection>> connect(CasualTableSession values);

    CasualRoomConnection(Private, CasualTableSession values);
    ~CasualRoomConnection();

    // Each comes on a turn of its own, in the order in which the server spoke, the start of play included.
    const Event<CasualLobbySnapshot>& lobby() const { return m_lobby; }
    // At most once: the server closed the table, or its match is gone.
    const Event<TableClosure>& closed() const { return m_closed; }
    // The closure once it has come, for a listener that came too late to hear it.
    const std::optional<TableClosure>& closeReason() const { return m_closeReason; }
    // Raised by the first view of the match.
    const Observable<bool>& playLive() const { return m_playLive; }
    const Observable<bool>& reconnecting() const;

    CasualTableKind kind() const { return m_values.kind; }
    const QString& matchId() const { return m_values.matchId; }
    // A ready snapshot or a view of the match has come.
    bool isStarted() const { return m_started; }
    const std::optional<CasualLobbySnapshot>& latestSnapshot() const { return m_latest; }
    // The seats of the last ready snapshot that had any.
    const std::optional<MatchingSlots>& matchedSlots() const { return m_matchedSlots; }

    // Whether a snapshot has come, within lobbySnapshotTimeout. Each caller has its own rule for a room that is slow to
    // describe itself.
    Task<bool> waitForLobbySnapshot();
    CasualTableSession toTableSession() const;
    static PeriodSeats slotsFromMatching(const MatchingSlots& slots, int maxPlayers);
    // The seats of a table before its lobby has spoken: the host in their own, the others open.
    static PeriodSeats waitingSeats(int maxPlayers);
    static PeriodSeats hostSeats(int maxPlayers);

    void startGame() const;
    void leaveIntentionally() const;
    // Stops reading the match and keeping it joined; the match controller takes the match over.
    void detachForPlay();
    Task<> ensureJoined();
    // An intentional leave tells the server first. Leaves the match in any case.
    Task<> dispose(bool intentional = false);

private:
    void onMatchData(const MatchData& message);
    void onSnapshot(const Json& body);
    void onClosedMessage(const Json& body);
    void emitClosed(TableClosure closure);
    void post(std::function<void()> delivery);
    Task<> deliver();

    CasualTableSession m_values;
    Event<CasualLobbySnapshot> m_lobby;
    Event<TableClosure> m_closed;
    Observable<bool> m_playLive{false};
    std::unique_ptr<CasualRoomKeepalive> m_keepalive;
    Subscription m_matchData;
    std::optional<CasualLobbySnapshot> m_latest;
    std::optional<MatchingSlots> m_matchedSlots;
    std::deque<std::function<void()>> m_outbox;
    CasualLobbyJoinTracker m_joinTracker;
    bool m_started = false;
    std::optional<TableClosure> m_closeReason;
    bool m_disposed = false;
    bool m_delivering = false;
};
