// Watches a table: it must never freeze, and whenever it rests it must show what the server sees.
#pragma once

#include "core/async/timer.h"
#include "services/match/authoritative_hokm_controller.h"
#include "simulation/fault_injector.h"

struct MatchData;

class TableJudge : public Owner {
public:
    TableJudge(AuthoritativeHokmController& controller, TestServer& server, const FaultInjector& faults, Story& story);

private:
    void onMessage(const MatchData& message);
    void onChanged();
    void compareWithServer();
    void checkProgress();

    AuthoritativeHokmController& m_controller;
    TestServer& m_server;
    const FaultInjector& m_faults;
    Story& m_story;
    Json m_lastView;
    QString m_shown;
    Milliseconds m_progressAt = Clock::elapsed();
    Timer m_rest;
    Timer m_patrol;
};
