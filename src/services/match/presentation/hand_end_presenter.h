// Shows the end of a hand: the celebration, the points moving to the board, and the table being cleared. The table
// animates three of these steps and reports when each has ended.
#pragma once

#include "core/async/completer.h"
#include "services/match/presentation/dealer.h"

class HandEndPresenter : public Owner {
public:
    HandEndPresenter(MatchTable& table, Dealer& dealer);

    // `isRepeat` is for a second view of the same hand's end.
    Task<> present(HokmGameState target, std::optional<ServerLastHandResult> result, bool isRepeat);
    void interrupt();

    void completeCelebration();
    void completeScoreCollect();
    void completePileCollect();

private:
    bool localPlayerWon(const HokmGameState& target, const std::optional<ServerLastHandResult>& result) const;
    Task<> celebrate(HokmGameState target, ServerLastHandResult result);
    Task<> collectScore(HokmGameState target);
    Task<> collectTable();

    // Call it before showing the phase, since the table may answer at once.
    Task<> expectAnimation();
    bool finishAnimation(HokmPhase phase);

    MatchTable& m_table;
    Dealer& m_dealer;
    std::optional<Completer<>> m_animation;
};
