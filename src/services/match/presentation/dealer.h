// Moves cards between the deck and the hands, seat by seat.
#pragma once

#include "core/async/task.h"
#include "services/match/match_table.h"

class Dealer : public Owner {
public:
    struct Deal {
        HokmPhase phase;
        HokmSeat firstSeat;
        // The cards for each seat in each pass round the table.
        QList<int> passes;
        // The local player's cards are taken from it, in its order.
        Cards ownHand;
    };

    // When the hands are gathered at the end of a hand the deck is shown growing; after a slam it is not.
    enum class Gathering { afterSlam, afterHand };

    explicit Dealer(MatchTable& table);

    Task<> deal(Deal plan);
    // Empties each hand into a deck of that many cards, from the hakem on. Gives the size of the deck afterwards.
    Task<int> gatherHands(Gathering occasion, int deckCount);
    // Cards that are in the air never land.
    void interrupt();

private:
    Task<> dealPass(const Deal& plan, int size, bool deckIsKnown);
    Task<> flyBatch(HokmSeat seat, Cards cards, int deckRemaining);

    MatchTable& m_table;
    // They number the flights, so that a new one starts its animation anew.
    int m_batchesDealt = 0;
    int m_handsGathered = 0;
};
