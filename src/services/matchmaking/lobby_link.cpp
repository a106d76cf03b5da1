/*
 * Joins the socket to one match at a time and remembers its id. enter() picks between a full join,
 * which leaves any other match and retries, and a short rejoin of the match already held. After a
 * successful full join the current view is requested from the server.
 */
#include "services/matchmaking/lobby_link.h"

#include "core/logging/app_logger.h"
#include "services/match/match_opcode.h"

using enum MatchJoinOutcome;

namespace {

constexpr int joinAttempts = 6;
constexpr auto joinBackOff = 250ms;
constexpr auto fastRejoinTimeout = 1s;

} // namespace

bool isSameMatch(const QString& first, const QString& second)
{
    // Ids are compared up to their first dot, so "abc.one" and "abc.two" are the same match. An
    // empty id matches nothing, not even another empty one.
    const auto stem = [](const QString& id) { return id.trimmed().section('.', 0, 0); };
    return !first.isEmpty() && !second.isEmpty() && stem(first) == stem(second);
}

LobbyLink::LobbyLink(LogContext logContext)
    : m_logContext(std::move(logContext))
{
}

Task<MatchJoinOutcome> LobbyLink::ensureJoined(QString matchId)
{
    if (hasJoined(matchId))
        co_return joined;
    if (isJoining())
        co_return failed;
    // The id is cleared as the old match is left, so a join that fails afterwards does not leave
    // it standing as joined.
    if (!m_joinedMatchId.isEmpty())
        NakamaWebsocketService::leaveMatch(std::exchange(m_joinedMatchId, {}));
    co_return co_await m_join.run([&] { return join(matchId); });
}

Task<MatchJoinOutcome> LobbyLink::join(QString matchId)
{
    const auto context = m_logContext.merge({.matchId = matchId});
    for (int attempt = 1; attempt <= joinAttempts; ++attempt) {
        // assumeJoined() may have set this match while the loop was waiting.
        if (hasJoined(matchId))
            co_return joined;
        const auto outcome = co_await NakamaWebsocketService::joinMatch(matchId);
        if (outcome == joined) {
            m_joinedMatchId = matchId;
            AppLogger::info("joined match", context.merge({.extra = {{"attempt", attempt}}}));
            requestState(matchId);
        }
        // Only a plain failure is retried; any other outcome is final.
        if (outcome != failed)
            co_return outcome;
        // The wait grows with each attempt, from 250 ms after the first to 1500 ms after the
        // sixth.
        co_await sleepFor(attempt * joinBackOff);
    }
    AppLogger::error("failed to join match after retries", context);
    co_return failed;
}

Task<MatchJoinOutcome> LobbyLink::rejoinFast(QString matchId)
{
    // Leaves m_joinedMatchId as it is, whatever the outcome.
    co_return co_await NakamaWebsocketService::rejoinMatch(matchId, {.attemptTimeout = fastRejoinTimeout});
}

Task<MatchJoinOutcome> LobbyLink::enter(const QString& matchId)
{
    return hasJoined(matchId) ? rejoinFast(matchId) : ensureJoined(matchId);
}

void LobbyLink::requestState(const QString& matchId)
{
    NakamaWebsocketService::sendMatchData(matchId, MatchOpcode::requestView, "{}");
}
