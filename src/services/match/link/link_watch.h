// Joins the match, notices when the link to it is lost for more than a moment, and gets the match back.
#pragma once

#include "core/async/timer.h"
#include "core/async/waiting.h"
#include "services/match/link/match_ending.h"
#include "services/match/presentation/view_queue.h"

struct ActiveMatchStatus;

class LinkWatch : public Owner {
public:
    LinkWatch(MatchTable& table, ViewQueue& queue, MatchEnding& ending, MatchChannel& channel);

    Task<> start(const HokmGameSession& session);
    // True when the match is shown live again, or there is nothing left to follow. Callers share one run.
    Task<bool> resync();
    Task<> handleAppResumed(bool longAbsence);

    void signalLoss();
    void acknowledgeRecovery() { m_lossSignalled = false; }
    // Once for each loss, until it is acknowledged. The screen is to retry or to give up.
    const Event<>& connectionLost() const { return m_connectionLost; }

private:
    void watchLink();
    void onHeard();
    Task<> probeAfterSilence();
    void onSocketChanged();
    void onBackendChanged();
    bool isInMatch() const;
    void suspectLoss();
    Task<> evaluateLoss();

    Task<bool> runResync();
    Task<bool> rejoin();
    Task<bool> requestView();
    bool showIfFinished(const std::optional<ActiveMatchStatus>& status);
    Task<bool> resolveUnavailable();
    void setStatus(MatchConnectionStatus status);

    MatchTable& m_table;
    ViewQueue& m_queue;
    MatchEnding& m_ending;
    MatchChannel& m_channel;
    Timer m_lossTimer;
    Timer m_silenceTimer;
    SingleFlight<bool> m_resync;
    Event<> m_connectionLost;
    bool m_lossSignalled = false;
    // The socket has closed, and nothing has come from the match since. A new socket is not in the match by itself.
    bool m_outOfTouch = false;
};
