// The player's place in the server's queue for one level: when to ask, and which lobbies not to be sent back to.
#pragma once

#include "core/async/timer.h"
#include "core/async/waiting.h"
#include "hokm/gameplay_level.h"
#include "services/backend/server_result.h"

class RankedQueue : public Owner {
public:
    // `poll` is one round: it calls ask(), and acts on the reply.
    RankedQueue(GameplayLevel level, std::function<Task<>()> poll);

    // Polls now, or as soon as the running round has ended, and then once in every period.
    void start(Milliseconds period);
    void stop();
    // Does nothing while stopped, backing off or already polling.
    void pollNow();
    bool isPolling() const { return m_round.isRunning(); }

    // A failure on a sound link makes the queue back off.
    Task<RpcResult> ask();
    // Then the server may have seated the player without their knowing.
    bool lastCallFailed() const { return m_lastCallFailed; }
    bool isBackingOff() const { return m_backOff.isActive(); }
    void forgetFailure();

    void exclude(const QString& matchId);
    bool excludes(const QString& matchId) const { return m_excluded.contains(matchId); }

    // For good. The task outlives the queue.
    Task<> leave();

private:
    Task<> runRound();

    const GameplayLevel m_level;
    const std::function<Task<>()> m_poll;
    QStringList m_excluded;
    Timer m_period;
    Timer m_backOff;
    SingleFlight<> m_round;
    std::optional<Task<RpcResult>> m_lastCall;
    bool m_pollAgain = false;
    bool m_lastCallFailed = false;
};
