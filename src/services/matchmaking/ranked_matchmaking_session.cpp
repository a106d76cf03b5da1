/*
 * Takes the player from the ranked queue into a lobby and on to play, as coroutines around one
 * shared assignment. Queue replies pass through takeQueueReply() to assign() and enterAssigned().
 * Socket messages then reach onMatchData(), which refreshes the seats, begins play or drops a
 * match that has ended. One timer waits for a lobby's first snapshot, another for silence after
 * it. A dead lobby goes through releaseDeadLobby(), which wipes the assignment and starts polling
 * again. connect() has to succeed before a match is joined, and close() ends the timers, the owned
 * work and the queue.
 */
#include "services/matchmaking/ranked_matchmaking_session.h"

#include "core/logging/app_logger.h"
#include "services/backend/backend_connectivity_service.h"
#include "services/backend/rpc.h"
#include "services/game/active_match_repository.h"
#include "services/game/active_match_session_service.h"
#include "services/game/gameplay_lock_service.h"
#include "services/match/match_opcode.h"
#include "services/matchmaking/matchmaking_repository.h"
#include "services/wallet/balance_service.h"

using Status = MatchmakingStatus;

namespace {

constexpr auto pollPeriod = 4s;
constexpr auto pollPeriodAfterDeadLobby = 1s;
constexpr auto lobbySyncPatience = 1s;
constexpr auto lobbyQuietLimit = 10s;
constexpr int recycleLimit = 4;

Task<std::optional<ActiveMatchStatus>> findLiveRankedMatch()
{
    auto match = co_await ActiveMatchRepository::fetchResume();
    if (!match || !match->active || match->finished || match->mode != ActiveMatchMode::ranked)
        co_return std::nullopt;
    // An id of nothing but blanks becomes empty here and counts as no match, so callers can rely
    // on a non-empty id.
    match->matchId = match->matchId.trimmed();
    co_return match->matchId.isEmpty() ? std::nullopt : match;
}

// A free function with arguments by value: the coroutine holds no pointer to the session and can
// finish after it is gone.
Task<> leaveMatchAfter(Task<> queueLeft, QString matchId)
{
    co_await queueLeft;
    if (!matchId.isEmpty())
        co_await NakamaWebsocketService::leaveMatch(matchId);
}

Task<> nothing()
{
    co_return;
}

void applyBalance(const MatchmakingQueueResult& result)
{
    if (result.coins)
        UserCoinService::applyFromServer(*result.coins);
}

} // namespace

// The queue, logContext() and the first seats all read m_level, so it has to stay declared ahead
// of them in the class.
RankedMatchmakingSession::RankedMatchmakingSession(GameplayLevel level)
    : m_level(std::move(level))
    , m_queue(m_level, [this] { return pollQueue(); })
    , m_link(logContext())
    , m_slots(MatchmakingRepository::initialSearchingSlots(m_level))
{
}

Task<bool> RankedMatchmakingSession::start()
{
    if (const auto match = co_await findLiveRankedMatch())
        co_return co_await resumeExisting(match->matchId, match->isPlaying());
    if (!co_await connect())
        co_return false;
    m_queue.start(pollPeriod);
    co_return true;
}

Task<bool> RankedMatchmakingSession::resumeExisting(QString matchId, bool alreadyPlaying)
{
    if (!co_await connect())
        co_return false;
    assign(matchId, true);
    publish(Status::matched);
    // The task is not awaited, so true means that the socket is up, not that the lobby has been
    // joined.
    enterAssigned(alreadyPlaying);
    co_return true;
}

Task<> RankedMatchmakingSession::recoverLobby()
{
    return m_silentRecovery.run([this] { return recoverSilentLobby(); });
}

Task<> RankedMatchmakingSession::cancel()
{
    // After an earlier cancel() or detachForPlay() the caller gets a task with nothing to do, and
    // no second leave is sent.
    return m_closed ? nothing() : leaveMatchAfter(close(), m_link.joinedMatchId());
}

void RankedMatchmakingSession::detachForPlay()
{
    if (!m_closed)
        close();
}

QString RankedMatchmakingSession::matchId() const
{
    // A joined match wins over an assigned one when the two differ. Empty means that there is
    // neither.
    return m_link.joinedMatchId().isEmpty() ? m_assignment.matchId : m_link.joinedMatchId();
}

LogContext RankedMatchmakingSession::logContext() const
{
    return {.levelId = gameplayLevelNames.nameOf(m_level.id), .component = "RankedMM"};
}

Task<bool> RankedMatchmakingSession::connect()
{
    co_await ensureBackendSession();
    if (!co_await NakamaWebsocketService::connect())
        co_return false;
    // The handlers are added only once the socket is up, so a false return leaves none behind.
    watch(NakamaWebsocketService::matchData(), [this](const MatchData& message) { onMatchData(message); });
    watch(NakamaWebsocketService::connectionState(), [this](NakamaConnectionState now) { onConnectionChanged(now); });
    watch(BackendConnectivityService::linkEpoch(), [this] { onLinkRestored(); });
    co_return true;
}

Task<> RankedMatchmakingSession::close()
{
    m_closed = true;
    endOwnedWork();
    m_link.endOwnedWork();
    m_syncWatch.stop();
    m_liveWatch.stop();
    return m_queue.leave();
}

void RankedMatchmakingSession::publish(Status status)
{
    publish({.status = status, .matchId = matchId(), .slots = m_slots});
}

// The result is taken by value because callers pass temporaries and seldom wait, while it is read
// only a turn later. It carries the seats as they were at the call.
Task<> RankedMatchmakingSession::publish(MatchmakingQueueResult result)
{
    co_await nextTurn();
    m_updates.notify(result);
}

// From the queue into a lobby

Task<> RankedMatchmakingSession::pollQueue()
{
    if (m_queue.lastCallFailed()) {
        if (const auto match = co_await findLiveRankedMatch()) {
            m_queue.forgetFailure();
            assign(match->matchId, true);
            co_return co_await takeQueueReply(
                {.status = Status::matched, .matchId = match->matchId, .isPlaying = match->isPlaying()});
        }
    }
    // The lookup above suspends, so a match may have been assigned in the meantime; asking again
    // would queue a player who has a lobby.
    if (isAssigned())
        co_return;

    // An unreadable reply is only logged, and a gameplayLocked refusal is published as locked. Any
    // other failed call stays silent here; the next round starts with the lookup above.
    const auto reply = co_await m_queue.ask();
    if (const auto result = reply.read(MatchmakingQueueResult::fromJson))
        co_await takeQueueReply(*result);
    else if (reply)
        AppLogger::warn("queue poll failed", logContext(), result.error().logText());
    else if (reply.error().names(ServerRefusal::gameplayLocked))
        publish({.status = Status::locked});
}

Task<> RankedMatchmakingSession::takeQueueReply(MatchmakingQueueResult reply)
{
    applyBalance(reply);
    if (reply.isFailed()) {
        publish(reply);
    } else if (!reply.isMatched()) {
        m_slots = MatchmakingRepository::mergeSlots(m_slots, reply.slots);
        publish({.status = reply.status, .matchId = reply.matchId, .slots = m_slots});
    } else {
        // A lobby that was excluded and is handed out all the same becomes sticky.
        assign(reply.matchId, m_queue.excludes(reply.matchId));
        // With play under way matched is skipped, as onPlayBegun() publishes ready.
        if (!reply.isPlaying)
            publish(Status::matched);
        co_await enterAssigned(reply.isPlaying);
    }
}

// Stickiness only accumulates: assign(id, true) followed by assign(id, false) leaves it true,
// until dropFinishedAssignment() or abandon() clears it. Stopping the queue here keeps the period
// from asking for a second seat.
void RankedMatchmakingSession::assign(const QString& matchId, bool isSticky)
{
    m_assignment.matchId = matchId;
    m_assignment.isSticky |= isSticky;
    m_queue.stop();
}

Task<> RankedMatchmakingSession::enterAssigned(bool isPlaying)
{
    const auto id = m_assignment.matchId;
    const auto outcome = co_await m_link.ensureJoined(id);
    // Only a match reported as unavailable is given up. A join that fails otherwise is tried again
    // by stickToAssignment(), which then watches the lobby even if that attempt fails too.
    if (outcome == MatchJoinOutcome::matchUnavailable)
        co_await releaseDeadLobby(id);
    else if (!m_link.hasJoined(id))
        co_await stickToAssignment();
    else if (isPlaying)
        onPlayBegun(id);
    else
        startLobbySyncWatch();
}

Task<> RankedMatchmakingSession::stickToAssignment()
{
    const auto id = matchId();
    if (id.isEmpty())
        co_return;
    assign(id, true);
    if (co_await m_link.enter(id) == MatchJoinOutcome::matchUnavailable)
        co_await releaseDeadLobby(id);
    else
        startLobbySyncWatch();
}

void RankedMatchmakingSession::onRejoined(const QString& matchId)
{
    assign(matchId, false);
    m_link.assumeJoined(matchId);
    // Left true, this would make the sync watch return at once, and a lost state request would not
    // be repeated.
    m_assignment.lobbySeen = false;
    publish(Status::waiting);
    startLobbySyncWatch();
}

// Every player view of the match leads here, so listeners can receive ready more than once.
// Freezing the seats keeps a late snapshot that is not ready from replacing m_readySlots or
// starting the live watch.
void RankedMatchmakingSession::onPlayBegun(const QString& matchId)
{
    assign(matchId, false);
    m_link.assumeJoined(matchId);
    m_assignment.lobbySeen = m_assignment.slotsFrozen = true;
    m_syncWatch.stop();
    m_liveWatch.stop();
    publish({.status = Status::ready, .matchId = matchId, .slots = m_slots, .isPlaying = true});
}

// In the lobby

void RankedMatchmakingSession::onMatchData(const MatchData& message)
{
    // With no match known yet the message's own id is taken, so a player view can begin play
    // before any assignment.
    const auto id = matchId().isEmpty() ? message.matchId : matchId();
    if (!isSameMatch(id, message.matchId))
        return;
    if (message.opCode == MatchOpcode::playerView) {
        onPlayBegun(id);
    } else if (message.opCode == MatchOpcode::matchEnded) {
        dropFinishedAssignment(id);
    } else if (message.opCode == MatchOpcode::lobbySnapshot && !message.data.isEmpty()) {
        try {
            onLobbySnapshot(message.body().required<QJsonObject>());
        } catch (const JsonError& error) {
            AppLogger::warn("lobby snapshot parse failed", logContext().merge({.matchId = id}), error.what());
        }
    }
}

void RankedMatchmakingSession::onLobbySnapshot(const Json& body)
{
    auto snapshot = MatchmakingQueueResult::fromJson(body);
    // The incoming seats must be complete by themselves, before the merge; a ready flag with a
    // seat missing counts as not ready.
    const bool isReady = (body["ready"].valueOr(false) || snapshot.status == Status::ready)
        && MatchmakingRepository::slotsAreComplete(snapshot.slots);

    m_slots = MatchmakingRepository::mergeSlots(m_slots, snapshot.slots);
    if (isReady || !m_assignment.slotsFrozen)
        m_readySlots = m_slots;
    m_assignment.slotsFrozen |= isReady;
    m_assignment.lobbySeen = true;
    // One found seat may be the player's own, so a count of 1 proves nothing; 2 means that
    // somebody else is there.
    if (std::ranges::count(m_slots, true, &MatchingPlayerSlot::isFound) > 1)
        m_recycled = false;

    m_syncWatch.stop();
    m_liveWatch.stop();
    // Each snapshot restarts the ten seconds. After a dead lobby, silence is not watched until
    // another player has been seen.
    if (snapshot.status != Status::failed && !m_assignment.slotsFrozen && !m_recycled)
        m_liveWatch.start(lobbyQuietLimit, [this] { stickToAssignment(); });

    applyBalance(snapshot);
    if (isReady)
        snapshot.status = Status::ready;
    snapshot.matchId = matchId();
    snapshot.slots = m_slots;
    publish(snapshot);
}

void RankedMatchmakingSession::startLobbySyncWatch()
{
    if (matchId().isEmpty())
        return;
    LobbyLink::requestState(matchId());
    // Asks a second time if the first request brought no snapshot within a second, or rejoins if
    // the socket has gone.
    m_syncWatch.start(lobbySyncPatience, [this] {
        if (m_assignment.lobbySeen)
            return;
        if (NakamaWebsocketService::isConnected())
            LobbyLink::requestState(matchId());
        else
            m_link.rejoinFast(matchId());
    });
}

// Out of a lobby that has ended or died

Task<> RankedMatchmakingSession::dropFinishedAssignment(QString matchId)
{
    m_assignment.isSticky = false;
    ActiveMatchSessionService::finishMatch(matchId);
    const auto match = co_await findLiveRankedMatch();
    // The flag was cleared before the fetch, so if it is set now, a sticky assignment was made
    // during the wait and must be kept.
    if (match || m_assignment.isSticky) {
        const bool isPlaying = match && match->isPlaying();
        assign(match ? match->matchId : matchId, !isPlaying);
        m_assignment.lobbySeen = false;
        co_return co_await enterAssigned(isPlaying);
    }

    co_await abandon(matchId);
    // The first four lobbies that end this way lead back to the queue; the fifth makes 5 > 4 and
    // the session reports stalled. Lobbies dropped by releaseDeadLobby() are not counted.
    if (++m_recycleCount > recycleLimit) {
        m_queue.stop();
        publish({.status = Status::stalled, .slots = m_slots});
    } else {
        publish(Status::searching);
        m_queue.start(pollPeriod);
    }
}

Task<> RankedMatchmakingSession::releaseDeadLobby(QString deadId)
{
    // A late report about an earlier lobby must not take down the present one. With no match at
    // all it goes on, which is how resumeAfterOutage() gets back to the queue.
    if (!matchId().isEmpty() && !isSameMatch(deadId, matchId()))
        co_return;
    // Set before abandon() suspends, so that connection events during the leave already take the
    // recycled branches.
    m_recycled = true;
    co_await abandon(deadId);
    publish(Status::searching);
    m_queue.start(pollPeriodAfterDeadLobby);
}

// Everything is reset and the id excluded before the one co_await, so handlers that run during the
// leave find no assignment.
Task<> RankedMatchmakingSession::abandon(QString matchId)
{
    m_assignment = {};
    m_link.forget();
    m_slots = MatchmakingRepository::initialSearchingSlots(m_level);
    m_syncWatch.stop();
    m_liveWatch.stop();
    NakamaWebsocketService::supersedeRejoin();
    if (matchId.isEmpty())
        co_return;
    m_queue.exclude(matchId);
    co_await NakamaWebsocketService::leaveMatch(matchId);
}

Task<> RankedMatchmakingSession::recoverSilentLobby()
{
    const auto id = matchId();
    if (!id.isEmpty()) {
        const auto status = co_await ActiveMatchRepository::fetchStatus(id);
        // A fetch without an answer does not count as gone; the join attempt then decides.
        const bool isGone = status && (status->finished || !status->available);
        if (!isGone && co_await m_link.enter(id) == MatchJoinOutcome::joined)
            co_return onRejoined(id);
    }
    co_await releaseDeadLobby(id);
}

// Through a loss of the connection

void RankedMatchmakingSession::onConnectionChanged(NakamaConnectionState state)
{
    if (m_outageRecovery.isRunning())
        return;
    if (state == NakamaConnectionState::connected) {
        if (m_recycled)
            m_queue.pollNow();
    } else if (m_dropRecovery.isRunning() || m_link.isJoining()) {
        return;
    } else if (m_recycled) {
        m_link.rejoinFast(matchId());
    } else if (!m_queue.isPolling()) {
        // A queue round awaits the join that it leads to, so while one runs this recovery stays
        // out of its way.
        m_dropRecovery.run([this] { return recoverFromSocketDrop(); });
    }
}

Task<> RankedMatchmakingSession::recoverFromSocketDrop()
{
    const auto id = matchId();
    if (id.isEmpty())
        co_return publish(Status::searching);
    if (m_assignment.lobbySeen)
        publish(Status::reconnecting);

    // resumeAfterOutage() advances the generation. A rejoin begun before that is stale and must
    // leave the assignment to the newer recovery.
    const auto outage = m_outages.current();
    const auto outcome = co_await m_link.rejoinFast(id);
    if (outage.isStale())
        co_return;
    if (outcome == MatchJoinOutcome::joined)
        onRejoined(id);
    else
        co_await releaseDeadLobby(id);
}

void RankedMatchmakingSession::onLinkRestored()
{
    if (BackendConnectivityService::radioOff().value())
        return;
    if (m_outageRecovery.isRunning()) {
        m_linkRestoredAgain = true;
    } else if (m_queue.isBackingOff() || !NakamaWebsocketService::isConnected()) {
        m_outageRecovery.run([this] { return resumeAfterOutage(); });
    } else if (m_recycled && !isAssigned()) {
        NakamaWebsocketService::supersedeRejoin();
        m_queue.pollNow();
    }
}

Task<> RankedMatchmakingSession::resumeAfterOutage()
{
    m_outages.advance();
    // Has to come before the queue is restarted, since pollNow() does nothing during a back-off.
    m_queue.forgetFailure();
    if (!NakamaWebsocketService::isConnected())
        NakamaWebsocketService::supersedeRejoin();

    if (const auto match = m_recycled ? std::nullopt : co_await findLiveRankedMatch())
        co_await rejoinKnownMatch(*match);
    else
        co_await releaseDeadLobby(matchId());

    if (std::exchange(m_linkRestoredAgain, false)) {
        // This coroutine still counts as running. Without forget(), onLinkRestored() would merely
        // set the flag again and start nothing.
        m_outageRecovery.forget();
        onLinkRestored();
    }
}

Task<> RankedMatchmakingSession::rejoinKnownMatch(ActiveMatchStatus match)
{
    assign(match.matchId, true);
    if (!NakamaWebsocketService::isConnected() || !m_link.hasJoined(match.matchId)) {
        const auto outcome = co_await m_link.rejoinFast(match.matchId);
        if (outcome == MatchJoinOutcome::matchUnavailable)
            co_await releaseDeadLobby(match.matchId);
        // Also ends the unavailable case after its release. Other failures keep the sticky
        // assignment.
        if (outcome != MatchJoinOutcome::joined)
            co_return;
    }
    if (match.isPlaying())
        onPlayBegun(match.matchId);
    else
        onRejoined(match.matchId);
}
