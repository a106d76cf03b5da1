// The socket's place in the lobby of a ranked match.
#pragma once

#include "core/async/waiting.h"
#include "core/logging/log_context.h"
#include "services/backend/nakama_websocket_service.h"

// The part of an id after its first dot names a server node, which may be left out or differ.
bool isSameMatch(const QString& first, const QString& second);

class LobbyLink : public Owner {
public:
    explicit LobbyLink(LogContext logContext);

    // Empty while no match is joined.
    const QString& joinedMatchId() const { return m_joinedMatchId; }
    bool hasJoined(const QString& matchId) const { return isSameMatch(m_joinedMatchId, matchId); }
    bool isJoining() const { return m_join.isRunning(); }

    // Tries several times, leaving any other match first. Fails at once while another join is under way.
    Task<MatchJoinOutcome> ensureJoined(QString matchId);
    // One short try, for a match that the socket may have dropped out of.
    Task<MatchJoinOutcome> rejoinFast(QString matchId);
    // Whichever of the two fits.
    Task<MatchJoinOutcome> enter(const QString& matchId);

    void assumeJoined(const QString& matchId) { m_joinedMatchId = matchId; }
    void forget() { m_joinedMatchId.clear(); }

    static void requestState(const QString& matchId);

private:
    Task<MatchJoinOutcome> join(QString matchId);

    const LogContext m_logContext;
    QString m_joinedMatchId;
    SingleFlight<MatchJoinOutcome> m_join;
};
