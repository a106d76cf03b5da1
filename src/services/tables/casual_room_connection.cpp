/*
 * Holds the live link to a private table's match, from joining until it is left or handed to the
 * play screen. Messages of the match update the session values at once, while listeners hear of
 * them through an outbox that is emptied in a later turn, in order. The latest snapshot is the
 * main source of the seats that toTableSession gives out. The keepalive reports a lost table
 * through the same closing path as the server's own message, and the first reason given stands.
 */
#include "services/tables/casual_room_connection.h"

#include "core/async/waiting.h"
#include "core/logging/app_logger.h"
#include "services/audio/one_shot_sounds.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/match/match_opcode.h"
#include "services/matchmaking/lobby_link.h"
#include "services/profile/local_user_profile.h"
#include "services/profile/user_level_service.h"

namespace {

// The wait in dispose between closing the table and leaving its match.
constexpr auto pauseAfterClose = 250ms;

// With four seats the position alone decides, so the slots have to begin with the player. With
// three, the player is found by the slot's role, the first other becomes the right opponent and
// the next the left: other, you, other gives right, you, left. The count lives with the caller,
// which has to go through the seats in order.
PeriodSeatRole roleForUiIndex(int index, int seatCount, const MatchingPlayerSlot& slot, int& opponentsSeen)
{
    using enum PeriodSeatRole;
    if (seatCount == 4)
        return std::array{you, opponentRight, partner, opponentLeft}[index];
    if (slot.role == MatchingPlayerRole::you)
        return you;
    return opponentsSeen++ == 0 ? opponentRight : opponentLeft;
}

} // namespace

CasualRoomConnection::CasualRoomConnection(Private, CasualTableSession values)
    : m_values(std::move(values))
{
}

// detachForPlay or dispose may have disposed of the keepalive already, so its dispose has to bear
// a second call.
CasualRoomConnection::~CasualRoomConnection()
{
    if (m_keepalive)
        m_keepalive->dispose();
}

Task<std::shared_ptr<CasualRoomConnection>> CasualRoomConnection::connect(CasualTableSession values)
{
    if (!co_await NakamaWebsocketService::connect())
        co_return nullptr;
    auto connection = std::make_shared<CasualRoomConnection>(Private{}, std::move(values));
    // The connection owns the subscription and the keepalive. If their callbacks held it strongly,
    // it would keep itself alive and never be destroyed.
    const std::weak_ptr<CasualRoomConnection> weak = connection;
    // Before the join, so that no early snapshot is lost.
    connection->m_matchData = NakamaWebsocketService::matchData().subscribe([weak](const MatchData& message) {
        if (const auto self = weak.lock())
            self->onMatchData(message);
    });
    connection->m_keepalive = std::make_unique<CasualRoomKeepalive>(connection->matchId(), [weak] {
        if (const auto self = weak.lock())
            self->emitClosed(TableClosure::gone);
    });
    // The keepalive is made before the join but attached only after it succeeds. A failed join
    // undoes both steps, and the caller gets null, as when there is no socket.
    if (co_await NakamaWebsocketService::joinMatch(connection->matchId()) != MatchJoinOutcome::joined) {
        connection->m_keepalive->dispose();
        connection->m_matchData = {};
        co_return nullptr;
    }
    connection->m_keepalive->attach();
    CasualRoomJoinSoundService::warmUp();
    co_return connection;
}

const Observable<bool>& CasualRoomConnection::reconnecting() const
{
    // Static, because the caller gets a reference that has to outlive this call.
    static const Observable<bool> never{false};
    return m_keepalive ? m_keepalive->reconnecting() : never;
}

void CasualRoomConnection::onMatchData(const MatchData& message)
{
    if (m_disposed || !isSameMatch(message.matchId, matchId()) || message.data.isEmpty())
        return;
    switch (message.opCode) {
    case MatchOpcode::lobbySnapshot:
        return onSnapshot(message.body());
    case MatchOpcode::playerView:
        // The flag is set at once, while listeners hear of the start in a later turn.
        m_started = true;
        return post([this] { m_playLive.set(true); });
    case MatchOpcode::matchEnded:
        return onClosedMessage(message.body());
    default:
        return;
    }
}

void CasualRoomConnection::onSnapshot(const Json& body)
{
    if (!body.isObject())
        return;
    const auto snapshot = tryRead(
        body, [this](const Json& json) { return CasualLobbySnapshot::fromJson(json, kind(), m_values.tableNumber); });
    // A snapshot that cannot be read is passed over, and the last good one stays in force.
    if (!snapshot)
        return;
    m_latest = *snapshot;
    m_values.isHost = snapshot->isHost;
    m_values.maxPlayers = snapshot->playerCount;
    m_values.handCount = snapshot->targetHands;
    m_values.tableNumber = snapshot->tableNumber;
    // A friendly table's snapshot has only defaults here; copying them would overwrite the
    // session's own values, such as the entry, with 0.
    if (kind() == CasualTableKind::exclusive) {
        m_values.entryCoins = snapshot->entryCoins;
        m_values.prizeCoins = snapshot->prizeCoins;
        m_values.minLevel = snapshot->minLevel;
        m_values.allowsHitting = snapshot->allowsHitting;
        m_values.isPrivate = snapshot->isPrivate;
    }
    // An unknown style keeps the one that the session has.
    if (const auto style = PeriodGameTablesData::byCatalogId(snapshot->tableStyleId))
        m_values.tableStyle = *style;
    if (snapshot->ready) {
        m_started = true;
        // An empty list does not wipe out seats that are already known.
        if (!snapshot->slots.isEmpty())
            m_matchedSlots = snapshot->slots;
    }
    m_joinTracker.onSnapshot(snapshot->slots);
    // The delivery carries its own copy, since m_latest may be a newer snapshot by the time it
    // runs.
    post([this, delivered = *snapshot] { m_lobby.notify(delivered); });
}

void CasualRoomConnection::onClosedMessage(const Json& body)
{
    const bool cancelled = body["cancelled"].ifType<bool>() == true;
    const auto closure = tableClosureOf(body["reason"].ifType<QString>().value_or("closed"));
    // Other endings of the match are not reported as a closed table. Without a reason the text is
    // "closed", and then the cancelled flag decides unless that text maps to hostLeft.
    if (cancelled || closure == TableClosure::hostLeft)
        emitClosed(closure);
}

void CasualRoomConnection::emitClosed(TableClosure closure)
{
    // Listeners hear of one closing at most, even when the server's message and the keepalive both
    // report it.
    if (m_closeReason || m_disposed)
        return;
    m_closeReason = closure;
    post([this, closure] { m_closed.notify(closure); });
}

void CasualRoomConnection::post(std::function<void()> delivery)
{
    // While a delivery loop is under way it picks up the new entry itself; a second loop would
    // break the order.
    m_outbox.push_back(std::move(delivery));
    if (!m_delivering)
        deliver();
}

Task<> CasualRoomConnection::deliver()
{
    // Set before the first wait, so that further posts in the same turn only join the queue.
    m_delivering = true;
    // Lets the code that posted finish before any listener runs.
    co_await nextTurn();
    while (!m_outbox.empty() && !m_disposed) {
        // Taken out of the queue before it runs, because a listener may post again or dispose of
        // the connection, which clears the queue. The loop looks at m_disposed before each
        // delivery for the same reason.
        const auto delivery = std::move(m_outbox.front());
        m_outbox.pop_front();
        delivery();
    }
    m_outbox.clear();
    m_delivering = false;
}

Task<bool> CasualRoomConnection::waitForLobbySnapshot()
{
    // Nothing is awaited between this check and the subscription, so no snapshot can slip through
    // between them.
    if (m_latest)
        co_return true;
    const Completer<> heard;
    const auto subscription = m_lobby.subscribe([heard](const CasualLobbySnapshot&) { heard.complete(); });
    if (co_await withTimeout(heard.task(), lobbySnapshotTimeout))
        co_return true;
    AppLogger::warn("no lobby snapshot in time", {.matchId = matchId(), .component = "CasualRoom"});
    co_return false;
}

PeriodSeats CasualRoomConnection::waitingSeats(int maxPlayers)
{
    PeriodSeats seats;
    for (const auto role : periodSeatOrder(maxPlayers))
        seats << PeriodPlayerSlot::placeholder(role);
    return seats;
}

PeriodSeats CasualRoomConnection::hostSeats(int maxPlayers)
{
    auto seats = waitingSeats(maxPlayers);
    // The first seat is the player's own, filled from the local profile because the server has not
    // described the table yet.
    seats[0] = PeriodPlayerSlot::fromMatching(PeriodSeatRole::you,
                                              LocalUserProfile::matchingYouSlot(UserLevelService::level()));
    return seats;
}

PeriodSeats CasualRoomConnection::slotsFromMatching(const MatchingSlots& slots, int maxPlayers)
{
    if (slots.isEmpty())
        return waitingSeats(maxPlayers);
    // Any number other than 3 is laid out as four seats. Two slots at a table for four fill the
    // first two, the rest become placeholders, and slots beyond the count are ignored.
    const int seatCount = maxPlayers == 3 ? 3 : 4;
    const auto order = periodSeatOrder(seatCount);
    PeriodSeats seats;
    int opponentsSeen = 0;
    for (int index = 0; index < seatCount; ++index) {
        if (index < slots.size())
            seats << PeriodPlayerSlot::fromMatching(roleForUiIndex(index, seatCount, slots[index], opponentsSeen),
                                                    slots[index]);
        else
            seats << PeriodPlayerSlot::placeholder(order[index]);
    }
    return seats;
}

CasualTableSession CasualRoomConnection::toTableSession() const
{
    const auto source = m_latest ? m_latest->slots : m_matchedSlots.value_or(MatchingSlots());
    auto session = m_values;
    // Only before the first snapshot does the host see themselves seated alone. Once one has come,
    // its seats count, even when the list is empty and all seats are placeholders.
    if (source.isEmpty() && m_values.isHost && !m_latest)
        session.seats = hostSeats(m_values.maxPlayers);
    else
        session.seats = slotsFromMatching(source, m_latest ? m_latest->playerCount : m_values.maxPlayers);
    return session;
}

void CasualRoomConnection::startGame() const
{
    // This only asks; m_started changes when a ready snapshot or a player view arrives.
    NakamaWebsocketService::sendMatchData(matchId(), MatchOpcode::startTable, "{}");
}

void CasualRoomConnection::leaveIntentionally() const
{
    NakamaWebsocketService::sendMatchData(matchId(), MatchOpcode::leave, R"({"reason":"leave_lobby"})");
}

void CasualRoomConnection::detachForPlay()
{
    // From here on this object hears no more of the match but does not leave it, unlike dispose,
    // so the play screen can go on in the same room.
    m_matchData = {};
    if (m_keepalive)
        m_keepalive->dispose();
}

Task<> CasualRoomConnection::ensureJoined()
{
    if (m_keepalive)
        co_await m_keepalive->ensureJoined();
}

Task<> CasualRoomConnection::dispose(bool intentional)
{
    if (m_disposed)
        co_return;
    // Whoever lets go of the connection meanwhile does not cut the leave short.
    const auto self = shared_from_this();
    // The leave message goes out while the match is still joined, then the table is closed, and
    // the match is left only after the pause. An unintentional end skips all this and just leaves.
    if (intentional) {
        leaveIntentionally();
        co_await RoomsRepository::closeCasualTable(kind(), matchId());
        co_await sleepFor(pauseAfterClose);
    }
    // Set before the clean-up, so that late messages, closings and a running delivery loop stop at
    // their checks while the leave is awaited.
    m_disposed = true;
    if (m_keepalive)
        m_keepalive->dispose();
    m_matchData = {};
    m_outbox.clear();
    co_await NakamaWebsocketService::leaveMatch(matchId());
}
