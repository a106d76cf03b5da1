// Takes the table from what it shows to what one view asks for, through the presenter for the view's phase.
#pragma once

#include "hokm/server/hokm_catch_up.h"
#include "services/match/presentation/hand_end_presenter.h"
#include "services/match/presentation/opening_presenter.h"
#include "services/match/presentation/trick_presenter.h"

class ViewPresenter : public Owner {
public:
    ViewPresenter(MatchTable& table, TurnClock& turnClock, OpeningPresenter& opening, TrickPresenter& tricks,
                  HandEndPresenter& handEnd);

    HokmCatchUpMode modeFor(const PlayerView& view) const;
    Task<> present(const PlayerView& view, HokmCatchUpMode mode);
    // Stops whatever is being presented where it stands. Its task is cancelled.
    void interrupt();

    // The state that the view asks for, with the turn clock set by it.
    HokmGameState targetFor(const PlayerView& view);
    // A view that was shown at once said that the match is over.
    const Event<>& finishShown() const { return m_finishShown; }

private:
    Task<> animate(HokmGameState target, ServerPhase phase, Pace pace);
    Task<> jumpTo(HokmGameState target, ServerPhase phase);

    MatchTable& m_table;
    TurnClock& m_turnClock;
    OpeningPresenter& m_opening;
    TrickPresenter& m_tricks;
    HandEndPresenter& m_handEnd;
    Event<> m_finishShown;
};
