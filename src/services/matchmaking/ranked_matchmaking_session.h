// One attempt to get into a ranked match: it queues, joins the lobby that it is given and follows it until play begins,
// through dropped sockets and lobbies that die. It shows nothing and opens nothing.
#pragma once

#include "core/async/generation.h"
#include "services/matchmaking/lobby_link.h"
#include "services/matchmaking/matchmaking_queue_result.h"
#include "services/matchmaking/ranked_queue.h"

struct ActiveMatchStatus;

// End it with cancel() or detachForPlay(). Whoever is awaiting one of its tasks then is cancelled with it.
class RankedMatchmakingSession : public Owner {
public:
    explicit RankedMatchmakingSession(GameplayLevel level);

    // Each result comes on a turn of its own, so a listener may end the session.
    const Event<MatchmakingQueueResult>& updates() const { return m_updates; }
    // The seats of the last snapshot, or of the one that declared the lobby ready.
    const MatchingSlots& readySlots() const { return m_readySlots; }

    // Call one of the two, once. False when there is no socket to be had.
    // Queues, unless the server still holds a ranked match for the player.
    Task<bool> start();
    Task<bool> resumeExisting(QString matchId, bool alreadyPlaying = false);

    // Joins a lobby that has fallen silent anew, or goes back to the queue when it is gone.
    Task<> recoverLobby();

    // Leaves the queue and the match. The task outlives the session.
    Task<> cancel();
    // Leaves the queue, and the joined match to the play screen.
    void detachForPlay();

private:
    // What is known of the match that the player has been given. It is dropped as a whole.
    struct Assignment {
        QString matchId;
        // It is kept even when the server reports no match to resume.
        bool isSticky = false;
        bool lobbySeen = false;
        bool slotsFrozen = false;
    };

    QString matchId() const;
    bool isAssigned() const { return !m_assignment.matchId.isEmpty(); }
    LogContext logContext() const;
    Task<bool> connect();
    Task<> close();
    void publish(MatchmakingStatus status);
    Task<> publish(MatchmakingQueueResult result);

    Task<> pollQueue();
    Task<> takeQueueReply(MatchmakingQueueResult reply);
    void assign(const QString& matchId, bool isSticky);
    Task<> enterAssigned(bool isPlaying);
    Task<> stickToAssignment();
    void onRejoined(const QString& matchId);
    void onPlayBegun(const QString& matchId);

    void onMatchData(const MatchData& message);
    void onLobbySnapshot(const Json& body);
    void startLobbySyncWatch();

    Task<> dropFinishedAssignment(QString matchId);
    Task<> releaseDeadLobby(QString matchId);
    Task<> abandon(QString matchId);
    Task<> recoverSilentLobby();

    void onConnectionChanged(NakamaConnectionState state);
    Task<> recoverFromSocketDrop();
    void onLinkRestored();
    Task<> resumeAfterOutage();
    Task<> rejoinKnownMatch(ActiveMatchStatus match);

    const GameplayLevel m_level;
    RankedQueue m_queue;
    LobbyLink m_link;
    Event<MatchmakingQueueResult> m_updates;
    Assignment m_assignment;
    MatchingSlots m_slots;
    MatchingSlots m_readySlots;
    Timer m_syncWatch;
    Timer m_liveWatch;
    SingleFlight<> m_silentRecovery;
    SingleFlight<> m_dropRecovery;
    SingleFlight<> m_outageRecovery;
    Generation m_outages;
    int m_recycleCount = 0;
    // A lobby has died, and none with other players in it has been seen since.
    bool m_recycled = false;
    bool m_linkRestoredAgain = false;
    bool m_closed = false;
};
