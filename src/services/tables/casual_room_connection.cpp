#include "services/tables/casual_room_connection.h"

#include "core/async/waiting.h"
#include "core/process_wide.h"
#include "services/audio/one_shot_sounds.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/backend/rpc.h"
#include "services/match/match_opcode.h"
#include "services/matchmaking/lobby_link.h"
#include "services/profile/local_user_profile.h"
#include "services/profile/user_level_service.h"
#include "services/profile/user_profile_service.h"
#include "services/vip/vip_subscription_service.h"
#include "services/wallet/balance_service.h"

namespace {

constexpr auto pauseAfterClose = 250ms;

QString digitsOf(const QString& typed)
{
    QString digits;
    for (const QChar character : typed) {
        if (character >= '0' && character <= '9')
            digits += character;
    }
    return digits;
}

PeriodSeatRole roleForUiIndex(int index, int seatCount, const MatchingPlayerSlot& slot, int& opponentsSeen)
{
    using enum PeriodSeatRole;
    if (seatCount == 4)
        return std::array{you, opponentRight, partner, opponentLeft}[index];
    if (slot.role == MatchingPlayerRole::you)
        return you;
    return opponentsSeen++ == 0 ? opponentRight : opponentLeft;
}

PeriodPlayerSlot seatOf(PeriodSeatRole role, const MatchingPlayerSlot& slot)
{
    if (!slot.isFound)
        return {.role = role};
    return {.role = role,
            .name = slot.name,
            .avatarAsset = slot.avatarAsset,
            .level = slot.level,
            .coins = slot.coins,
            .cups = slot.cups,
            .userId = slot.userId,
            .isVip = slot.isVip,
            .isBot = slot.isBot};
}

ServerError& lastFailureHeld()
{
    return processWide<ServerError>();
}

// What a reply to a create or join must name.
std::optional<QString> textIn(const RpcResult& reply, const char* key)
{
    return reply ? (*reply)[key].ifType<QString>() : std::nullopt;
}

// Keeps the refusal for the screen that asked.
RpcResult noted(RpcResult reply)
{
    lastFailureHeld() = reply ? ServerError() : reply.error();
    return reply;
}

// The server has already seated the player, perhaps for a stake: a table that its match cannot be joined for is left
// again, or the seat would be kept with nothing on the screen to leave it by.
Task<std::shared_ptr<CasualRoomConnection>> connectOrLeave(CasualTableSession values)
{
    const auto kind = values.kind;
    const auto matchId = values.matchId;
    auto connection = co_await CasualRoomConnection::connect(std::move(values));
    if (!connection)
        co_await RoomsRepository::closeCasualTable(kind, matchId);
    co_return connection;
}

// A created table opens even when its lobby is slow to speak: the host's seat is known without it.
Task<std::optional<CasualPlayRouteArgs>> routeToCreated(Task<std::shared_ptr<CasualRoomConnection>> creating)
{
    auto connection = co_await creating;
    if (!connection)
        co_return std::nullopt;
    co_await guarded(connection->waitForLobbySnapshot());
    co_return CasualPlayRouteArgs{.session = connection->toTableSession(), .connection = connection};
}

} // namespace

CasualRoomConnection::CasualRoomConnection(Private, CasualTableSession values)
    : m_values(std::move(values))
{
}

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
    const std::weak_ptr<CasualRoomConnection> weak = connection;
    // Before the join, so that no early snapshot is lost.
    connection->m_matchData = NakamaWebsocketService::matchData().subscribe([weak](const MatchData& message) {
        if (const auto self = weak.lock())
            self->onMatchData(message);
    });
    connection->m_keepalive = std::make_unique<CasualRoomKeepalive>(connection->matchId(), [weak] {
        if (const auto self = weak.lock())
            self->emitClosed("unavailable");
    });
    if (co_await NakamaWebsocketService::joinMatch(connection->matchId()) != MatchJoinOutcome::joined) {
        connection->m_keepalive->dispose();
        connection->m_matchData = {};
        co_return nullptr;
    }
    connection->m_keepalive->attach();
    CasualRoomJoinSoundService::warmUp();
    co_return connection;
}

Task<std::shared_ptr<CasualRoomConnection>> CasualRoomConnection::create(ExclusiveTableDraft draft)
{
    const auto reply = noted(co_await RoomsRepository::exclusiveCreate(draft));
    const auto matchId = textIn(reply, "match_id");
    const auto number = textIn(reply, "table_number");
    if (!matchId || !number)
        co_return nullptr;
    co_return co_await connectOrLeave({.kind = CasualTableKind::exclusive,
                                       .tableNumber = *number,
                                       .tableStyle = draft.tableStyle,
                                       .maxPlayers = draft.maxPlayers,
                                       .entryCoins = draft.entryCoins,
                                       .prizeCoins = 2 * draft.entryCoins,
                                       .minLevel = draft.minLevel,
                                       .handCount = draft.handCount,
                                       .allowsHitting = draft.allowsHitting,
                                       .isPrivate = draft.isPrivate,
                                       .isHost = true,
                                       .matchId = *matchId});
}

Task<std::shared_ptr<CasualRoomConnection>> CasualRoomConnection::create(PeriodTableDraft draft)
{
    const auto reply = noted(co_await RoomsRepository::periodCreate(draft));
    const auto matchId = textIn(reply, "match_id");
    const auto code = textIn(reply, "room_code");
    if (!matchId || !code)
        co_return nullptr;
    co_return co_await connectOrLeave({.kind = CasualTableKind::friendly,
                                       .tableNumber = *code,
                                       .tableStyle = draft.tableStyle,
                                       .maxPlayers = draft.maxPlayers,
                                       .handCount = draft.handCount,
                                       .isHost = true,
                                       .matchId = *matchId});
}

Task<std::shared_ptr<CasualRoomConnection>> CasualRoomConnection::join(CasualTableKind kind, QString typed)
{
    const auto digits = digitsOf(typed);
    lastFailureHeld() = {};
    if (digits.isEmpty())
        co_return nullptr;
    const bool exclusive = kind == CasualTableKind::exclusive;
    const auto reply =
        noted(co_await (exclusive ? RoomsRepository::exclusiveJoin(digits) : RoomsRepository::periodJoin(digits)));
    const auto matchId = textIn(reply, "match_id");
    if (!matchId)
        co_return nullptr;
    // Guesses, which the first snapshot replaces.
    co_return co_await connectOrLeave({
        .kind = kind,
        .tableNumber = textIn(reply, exclusive ? "table_number" : "room_code").value_or(digits),
        .tableStyle = PeriodGameTablesData::byCatalogId(textIn(reply, "table_id").value_or(QString()))
                          .value_or(PeriodGameTableStyle{}),
        .entryCoins = exclusive ? 1000 : 0,
        .prizeCoins = exclusive ? 2000 : 0,
        .matchId = *matchId,
    });
}

Task<std::optional<CasualPlayRouteArgs>> CasualRoomConnection::createRemote(ExclusiveTableDraft draft)
{
    return routeToCreated(create(draft));
}

Task<std::optional<CasualPlayRouteArgs>> CasualRoomConnection::createRemote(PeriodTableDraft draft)
{
    return routeToCreated(create(draft));
}

Task<std::optional<CasualPlayRouteArgs>> CasualRoomConnection::joinRemote(CasualTableKind kind, QString typed)
{
    auto connection = co_await join(kind, typed);
    if (!connection)
        co_return std::nullopt;
    bool heard = true;
    try {
        co_await connection->waitForLobbySnapshot();
    } catch (const TaskCancelled&) {
        throw;
    } catch (...) {
        heard = false;
    }
    if (!heard) {
        // Told, so that the seat that the server gave, and a stake, are not kept for a player who was turned away.
        co_await connection->dispose(true);
        co_return std::nullopt;
    }
    co_return CasualPlayRouteArgs{.session = connection->toTableSession(), .connection = connection};
}

const ServerError& CasualRoomConnection::lastFailure()
{
    return lastFailureHeld();
}

const Observable<bool>& CasualRoomConnection::reconnecting() const
{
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
    if (!snapshot)
        return;
    m_latest = *snapshot;
    m_values.isHost = snapshot->isHost;
    m_values.maxPlayers = snapshot->playerCount;
    m_values.handCount = snapshot->targetHands;
    m_values.tableNumber = snapshot->tableNumber;
    if (kind() == CasualTableKind::exclusive) {
        m_values.entryCoins = snapshot->entryCoins;
        m_values.prizeCoins = snapshot->prizeCoins;
        m_values.minLevel = snapshot->minLevel;
        m_values.allowsHitting = snapshot->allowsHitting;
        m_values.isPrivate = snapshot->isPrivate;
    }
    if (const auto style = PeriodGameTablesData::byCatalogId(snapshot->tableStyleId))
        m_values.tableStyle = *style;
    if (snapshot->ready) {
        m_started = true;
        if (!snapshot->slots.isEmpty())
            m_matchedSlots = snapshot->slots;
    }
    m_joinTracker.onSnapshot(snapshot->slots);
    post([this, delivered = *snapshot] { m_lobby.notify(delivered); });
}

void CasualRoomConnection::onClosedMessage(const Json& body)
{
    const bool cancelled = body["cancelled"].ifType<bool>() == true;
    const auto reason = body["reason"].ifType<QString>();
    if (cancelled || reason == "host_left")
        emitClosed(reason.value_or("closed"));
}

void CasualRoomConnection::emitClosed(const QString& reason)
{
    if (m_closeReason || m_disposed)
        return;
    m_closeReason = reason;
    post([this, reason] { m_closed.notify(reason); });
}

void CasualRoomConnection::post(std::function<void()> delivery)
{
    m_outbox.push_back(std::move(delivery));
    if (!m_delivering)
        deliver();
}

Task<> CasualRoomConnection::deliver()
{
    m_delivering = true;
    co_await nextTurn();
    while (!m_outbox.empty() && !m_disposed) {
        const auto delivery = std::move(m_outbox.front());
        m_outbox.pop_front();
        delivery();
    }
    m_outbox.clear();
    m_delivering = false;
}

Task<> CasualRoomConnection::waitForLobbySnapshot()
{
    if (m_latest)
        co_return;
    const Completer<> heard;
    const auto subscription = m_lobby.subscribe([heard](const CasualLobbySnapshot&) { heard.complete(); });
    if (!co_await withTimeout(heard.task(), lobbySnapshotTimeout))
        throw std::runtime_error("no lobby snapshot in time");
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
    const auto name = UserProfileService::displayName().value();
    seats[0] = {.role = PeriodSeatRole::you,
                .name = name.isEmpty() ? "بازیکن" : name,
                .avatarAsset = UserProfileService::avatarAsset().value(),
                .level = UserLevelService::level(),
                .coins = UserCoinService::balance().value(),
                .isVip = VipSubscriptionService::isActive()};
    return seats;
}

PeriodSeats CasualRoomConnection::slotsFromMatching(const MatchingSlots& slots, int maxPlayers)
{
    if (slots.isEmpty())
        return waitingSeats(maxPlayers);
    const int seatCount = maxPlayers == 3 ? 3 : 4;
    const auto order = periodSeatOrder(seatCount);
    PeriodSeats seats;
    int opponentsSeen = 0;
    for (int index = 0; index < seatCount; ++index) {
        if (index < slots.size())
            seats << seatOf(roleForUiIndex(index, seatCount, slots[index], opponentsSeen), slots[index]);
        else
            seats << PeriodPlayerSlot::placeholder(order[index]);
    }
    return seats;
}

CasualTableSession CasualRoomConnection::toTableSession() const
{
    const auto source = m_latest ? m_latest->slots : m_matchedSlots.value_or(MatchingSlots());
    auto session = m_values;
    if (source.isEmpty() && m_values.isHost && !m_latest)
        session.seats = hostSeats(m_values.maxPlayers);
    else
        session.seats = slotsFromMatching(source, m_latest ? m_latest->playerCount : m_values.maxPlayers);
    return session;
}

void CasualRoomConnection::startGame() const
{
    NakamaWebsocketService::sendMatchData(matchId(), MatchOpcode::startTable, "{}");
}

void CasualRoomConnection::leaveIntentionally() const
{
    NakamaWebsocketService::sendMatchData(matchId(), MatchOpcode::leave, R"({"reason":"leave_lobby"})");
}

void CasualRoomConnection::detachForPlay()
{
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
    if (intentional) {
        leaveIntentionally();
        co_await RoomsRepository::closeCasualTable(kind(), matchId());
        co_await sleepFor(pauseAfterClose);
    }
    m_disposed = true;
    if (m_keepalive)
        m_keepalive->dispose();
    m_matchData = {};
    m_outbox.clear();
    co_await NakamaWebsocketService::leaveMatch(matchId());
}
