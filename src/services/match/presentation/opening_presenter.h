// Shows the opening of a hand: the first five cards, the crown, the trump choice, a slam, and the rest of the deal.
#pragma once

#include "services/match/link/match_channel.h"
#include "services/match/presentation/dealer.h"
#include "services/match/presentation/turn_clock.h"

class OpeningPresenter : public Owner {
public:
    OpeningPresenter(MatchTable& table, const TurnClock& turnClock, Dealer& dealer, const MatchChannel& channel);

    const Event<HokmSeat>& hakemReveal() const { return m_hakemReveal; }

    bool isFinished() const { return m_shown.finished; }
    // The next view begins an opening.
    void reset() { m_shown = {}; }
    // Play has begun, so whatever is left of the opening is not shown.
    void skip();
    void interrupt();

    // Shows what is new in a view of that phase, after any deal that the table has missed.
    Task<> advance(HokmGameState target, ServerPhase phase);
    // Whether a view that comes after a break in the link still belongs to the opening.
    bool covers(const HokmGameState& target, ServerPhase phase) const;
    // Like advance(), after such a break: only the deals are made up for.
    Task<> resume(HokmGameState target, ServerPhase phase);

private:
    // What has been shown, or at least begun, of the current hand.
    struct Shown {
        std::optional<ServerPhase> phase;
        bool firstDeal = false;
        bool secondDeal = false;
        bool finished = false;
    };

    void leaveEarlierHand(const HokmGameState& target, ServerPhase phase);
    void clearTable(HokmGameState target, int deckRemaining);
    bool hasMissedDeal(const HokmGameState& target, ServerPhase phase) const;
    Task<> catchUp(const HokmGameState& target, ServerPhase phase);

    Task<> dealFirstFive(const HokmGameState& target);
    Task<> revealHakem(HokmSeat hakem);
    void showTrumpChoice(HokmGameState target);
    Task<> collectAfterSlam(const HokmGameState& target);
    Task<> revealTrump(CardSuit trump, HokmSeat hakem);
    Task<> dealTheRest(const HokmGameState& target);
    void beginPlay(HokmGameState target);

    MatchTable& m_table;
    const TurnClock& m_turnClock;
    Dealer& m_dealer;
    const MatchChannel& m_channel;
    Shown m_shown;
    Event<HokmSeat> m_hakemReveal;
};
