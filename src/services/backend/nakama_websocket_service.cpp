/*
 * Keeps at most one socket for the process and puts joining, rejoining and delivery on top of it.
 * connect shares one opening between its callers, and disconnect drops the socket, which fails the
 * requests still waiting on it. Incoming messages pass from the socket's listeners to events in
 * State, so subscribers outlive any single connection. Each wait can end with the socket gone, so
 * isConnected is asked again before the socket is used.
 */
#include "services/backend/nakama_websocket_service.h"

#include "core/async/waiting.h"
#include "core/logging/app_logger.h"
#include "core/logging/app_otel.h"
#include "core/process_wide.h"
#include "services/backend/backend_connectivity_service.h"
#include "services/backend/nakama_client_service.h"
#include "services/backend/nakama_socket.h"
#include "services/backend/rpc.h"

#include <QRandomGenerator>

namespace NakamaWebsocketService {
namespace {

constexpr auto joinTimeout = 8s;
constexpr auto leaveTimeout = 8s;
constexpr auto deliveryJoinTimeout = 2s;
constexpr int maxRejoinAttempts = 2;
constexpr auto rejoinBackOff = 1s;
constexpr int rejoinJitterMs = 400;

struct Rejoin {
    QString matchId;
    Task<MatchJoinOutcome> outcome;
};

struct State {
    std::unique_ptr<NakamaSocket> socket;
    Observable<NakamaConnectionState> connectionState{NakamaConnectionState::disconnected};
    Event<MatchData> matchData;
    Event<ServerNotification> notifications;
    SingleFlight<bool> connecting;
    // The latest rejoin, kept after it has ended; isRejoining tells whether it still runs.
    std::optional<Rejoin> rejoin;
    // Advanced to call off a running rejoin, which finds its ticket stale after its next wait.
    Generation rejoins;
    Subscription radioWatch;
};

// Seeded by the running time, which differs from client to client but repeats on the virtual clock.
Milliseconds rejoinJitter()
{
    // The upper bound is exclusive, so the second attempt starts 1000 to 1399 ms after the first
    // has failed.
    return Milliseconds(QRandomGenerator(quint32(Clock::elapsed().count())).bounded(rejoinJitterMs));
}

State& state()
{
    return processWide<State>();
}

LogContext logContext(const QString& matchId = {})
{
    return {.userId = NakamaClientService::userId(), .matchId = matchId, .component = "NakamaWS"};
}

void onSocketClosed()
{
    AppLogger::warn("websocket disconnected", logContext());
    disconnect();
}

// Drops the old socket before anything else, so a failure to get a token leaves the service
// disconnected.
Task<bool> openSocket()
{
    const auto started = Clock::elapsed();
    disconnect();
    co_await ensureBackendSession();
    const auto token = NakamaClientService::accessToken();
    if (token.isEmpty())
        co_return false;

    const NakamaSocket::Listeners listeners{
        .matchData = [](const MatchData& message) { state().matchData.notify(message); },
        .notification = [](const ServerNotification& notification) { state().notifications.notify(notification); },
        .closed = onSocketClosed,
    };
    state().socket = std::make_unique<NakamaSocket>(token, listeners);
    // Set without waiting for the handshake, because the socket queues what is sent before it.
    // Connected thus means that a socket exists, not that the server has answered.
    state().connectionState.set(NakamaConnectionState::connected);
    AppLogger::info("websocket connected", logContext());
    AppOtel::recordSpan("ws/connect", started);
    co_return isConnected();
}

// Keeps a match that is gone apart from other failures, since only the latter are worth another
// attempt.
MatchJoinOutcome outcomeOf(const ServerResult<Json>& reply)
{
    if (reply)
        return MatchJoinOutcome::joined;
    return reply.error().names(ServerRefusal::matchGone) ? MatchJoinOutcome::matchUnavailable
                                                         : MatchJoinOutcome::failed;
}

Task<MatchJoinOutcome> joinExistingSocket(QString matchId, Milliseconds timeout)
{
    if (!isConnected())
        co_return MatchJoinOutcome::failed;
    const auto reply = co_await state().socket->joinMatch(matchId, timeout);
    if (reply)
        AppLogger::info("rejoined match", logContext(matchId));
    else
        AppLogger::warn("rejoin attempt failed", logContext(matchId), reply.error().logText());
    co_return outcomeOf(reply);
}

// Tries the open socket first and then up to two fresh connections. The ticket is compared after
// each wait, so that a superseded rejoin neither reconnects nor reports a join.
Task<MatchJoinOutcome> rejoin(QString matchId, RejoinOptions options)
{
    using enum MatchJoinOutcome;
    const auto ticket = state().rejoins.current();
    if (!BackendConnectivityService::isOnline())
        BackendConnectivityService::checkHealth();

    if (isConnected()) {
        const auto outcome = co_await joinExistingSocket(matchId, options.attemptTimeout);
        if (ticket.isStale())
            co_return failed;
        // A failure on a socket that is still open is returned as it is. Only when the socket was
        // lost during the join does the loop below reconnect.
        if (outcome != failed || isConnected())
            co_return outcome;
    }

    // The clamp gives at least one attempt and at most two: 0 becomes 1, and 5 becomes 2.
    for (int attempt = 0; attempt < std::clamp(options.attempts, 1, maxRejoinAttempts); ++attempt) {
        if (attempt > 0)
            co_await sleepFor(rejoinBackOff + rejoinJitter());
        if (!ticket.isStale())
            co_await connect();
        const auto outcome = ticket.isStale() ? failed : co_await joinExistingSocket(matchId, options.attemptTimeout);
        if (ticket.isStale())
            co_return failed;
        if (outcome != failed)
            co_return outcome;
    }
    AppLogger::error("rejoin match exhausted retries", logContext(matchId));
    co_return failed;
}

bool isRejoining()
{
    return state().rejoin && !state().rejoin->outcome.isDone();
}

} // namespace

const Observable<NakamaConnectionState>& connectionState()
{
    return state().connectionState;
}

bool isConnected()
{
    return state().socket != nullptr;
}

// With force, openSocket replaces a working socket too, and joins made on the old one have to be
// made again.
Task<bool> connect(Reconnect reconnect)
{
    watchBackendReachability();
    if (isConnected() && reconnect == Reconnect::ifNeeded)
        co_return true;
    co_return co_await state().connecting.run(openSocket);
}

// The socket goes first, so whoever reacts to the new state already finds isConnected false.
void disconnect()
{
    state().socket.reset();
    state().connectionState.set(NakamaConnectionState::disconnected);
}

// Can be called repeatedly, as each connect does: one subscription is kept for the process.
void watchBackendReachability()
{
    if (state().radioWatch.isActive())
        return;
    state().radioWatch = BackendConnectivityService::radioOff().subscribe([](bool off) {
        if (off)
            disconnect();
    });
}

const Event<MatchData>& matchData()
{
    return state().matchData;
}

const Event<ServerNotification>& notifications()
{
    return state().notifications;
}

Task<MatchJoinOutcome> joinMatch(QString matchId)
{
    co_await connect();
    if (!isConnected())
        co_return MatchJoinOutcome::failed;
    const auto started = Clock::elapsed();
    const auto reply = co_await state().socket->joinMatch(matchId, joinTimeout);
    if (reply) {
        AppLogger::info("joinMatch ok", logContext(matchId));
        AppOtel::recordSpan("ws/joinMatch", started,
                            {{"match_id", matchId}, {"user_id", NakamaClientService::userId()}});
    } else {
        AppLogger::error("joinMatch failed", logContext(matchId), reply.error().logText());
    }
    co_return outcomeOf(reply);
}

// Callers for the same match share one run, with the options of the first. A call for another
// match waits for the running one; the loop checks again because a different waiter may have
// started its own rejoin meanwhile.
Task<MatchJoinOutcome> rejoinMatch(QString matchId, RejoinOptions options)
{
    if (matchId.isEmpty())
        co_return MatchJoinOutcome::failed;
    while (isRejoining() && state().rejoin->matchId != matchId)
        co_await state().rejoin->outcome;
    if (!isRejoining())
        state().rejoin = Rejoin{matchId, rejoin(matchId, options)};
    co_return co_await state().rejoin->outcome;
}

void supersedeRejoin()
{
    if (!isRejoining())
        return;
    // Must come before disconnect, which fails the join in flight: the rejoin that resumes from it
    // has to find its ticket stale, or it would connect again.
    state().rejoins.advance();
    state().rejoin.reset();
    disconnect();
}

Task<> leaveMatch(QString matchId)
{
    if (isConnected())
        co_await state().socket->leaveMatch(matchId, leaveTimeout);
}

void sendMatchData(const QString& matchId, int opCode, const QByteArray& data)
{
    if (isConnected())
        state().socket->sendMatchData(matchId, opCode, data);
}

// A socket opened here has joined no match yet, so the join must succeed before the data is sent.
// An existing socket is used without joining, so the match must have been joined on it. True means
// that the data was handed to a socket, not that the server received it.
Task<bool> deliverMatchData(QString matchId, int opCode, QByteArray data, Reconnect reconnect)
{
    if (matchId.isEmpty())
        co_return false;
    if (reconnect == Reconnect::force || !isConnected()) {
        co_await connect(Reconnect::force);
        if (!isConnected() || !co_await state().socket->joinMatch(matchId, deliveryJoinTimeout))
            co_return false;
    }
    sendMatchData(matchId, opCode, data);
    co_return isConnected();
}

} // namespace NakamaWebsocketService
