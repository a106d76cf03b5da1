// One hand of Hokm, from the deal to its last trick: the rules alone, without time.
#pragma once

#include "devserver/game/cards.h"

class QRandomGenerator;

namespace devserver {

struct Play {
    int seat = 0;
    Card card;
};

using Trick = std::vector<Play>;

// Four players form two sides by the parity of their seats; of three, each is a side.
constexpr int sideCount(int playerCount)
{
    return playerCount == 4 ? 2 : playerCount;
}

constexpr int sideOf(int seat, int playerCount)
{
    return seat % sideCount(playerCount);
}

struct Hand {
    // By seat: what is held, and what the second deal will add.
    std::vector<Cards> held;
    std::vector<Cards> undealt;
    std::optional<Card> burned;
    int hakem = 0;
    std::optional<Suit> trump;
    int turn = 0;
    Trick trick;
    std::vector<Trick> collected;

    // Shuffles and gives each seat its first five cards.
    static Hand deal(int playerCount, int hakem, QRandomGenerator& random);

    int playerCount() const { return static_cast<int>(held.size()); }
    // Also deals the rest.
    void nameTrump(Suit suit);
    Cards legalCards() const;
    // Takes one of the legal cards. The turn passes on, to the winner when that completes the trick.
    void play(Card card);
    bool isTrickComplete() const { return trick.size() == held.size(); }
    void collectTrick();

    bool beats(Card card, Card best) const;
    Play bestOf(const Trick& plays) const;
    // Whether the card would be the first trump on another suit's lead.
    bool cuts(Card card) const;
    std::vector<int> tricksBySide() const;
    // The side with seven tricks or, when the cards run out first, the one that took the last.
    std::optional<int> winningSide() const;
};

} // namespace devserver
