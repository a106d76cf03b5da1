/*
 * Carries one hand from the shuffle to its winner. deal fills the seats and sets the later cards
 * aside, nameTrump hands those over, play moves cards to the table, and collectTrick clears it. A
 * full trick must be collected before the next card, because legalCards and play both judge by
 * what lies in `trick`. Trick counts are worked out from `collected` each time, so there is no
 * second tally to keep in step.
 */
#include "devserver/game/hand.h"

#include <QRandomGenerator>

namespace devserver {
namespace {

constexpr std::size_t firstDealSize = 5;
constexpr int tricksToWin = 7;

} // namespace

Hand Hand::deal(int playerCount, int hakem, QRandomGenerator& random)
{
    Hand hand{.hakem = hakem, .turn = hakem};
    hand.held.resize(playerCount);
    hand.undealt.resize(playerCount);

    auto deck = fullDeck();
    // With a deck of 52, burning one card leaves 51, which three players share evenly at 17 each.
    if (playerCount == 3) {
        hand.burned = Card{allSuits.at(random.bounded(int(allSuits.size()))), lowestRank};
        std::erase(deck, *hand.burned);
    }
    std::ranges::shuffle(deck, random);
    // Cards go round one at a time. With four players the first 20 fill `held`, and the next is
    // set aside for seat 0.
    for (int dealt = 0; const auto card : deck) {
        const int seat = dealt++ % playerCount;
        (hand.held[seat].size() < firstDealSize ? hand.held : hand.undealt)[seat].push_back(card);
    }
    return hand;
}

void Hand::nameTrump(Suit suit)
{
    trump = suit;
    for (int seat = 0; seat < playerCount(); ++seat)
        std::ranges::copy(std::exchange(undealt[seat], {}), std::back_inserter(held[seat]));
}

Cards Hand::legalCards() const
{
    // An empty list here means that the seat leads or has none of the suit led; either way it may
    // play anything it holds.
    const auto following = trick.empty() ? Cards() : ofSuit(held[turn], trick.front().card.suit);
    return following.empty() ? held[turn] : following;
}

void Hand::play(Card card)
{
    std::erase(held[turn], card);
    // The play is recorded under the current turn, so this must come before the turn moves on.
    trick.push_back({turn, card});
    turn = isTrickComplete() ? bestOf(trick).seat : (turn + 1) % playerCount();
}

void Hand::collectTrick()
{
    collected.push_back(std::exchange(trick, {}));
}

bool Hand::beats(Card card, Card best) const
{
    // A card of another suit that is not trump beats nothing, so the suit led stays ahead until a
    // trump falls.
    return card.suit == best.suit ? card.rank > best.rank : card.suit == trump;
}

Play Hand::bestOf(const Trick& plays) const
{
    // Needs at least one play, and the lead must come first, since it sets the suit to beat.
    auto best = plays.front();
    for (const auto& play : plays) {
        if (beats(play.card, best.card))
            best = play;
    }
    return best;
}

bool Hand::cuts(Card card) const
{
    // Must be asked before the card is played, while the trick holds just the earlier cards.
    return card.suit == trump && !trick.empty() && bestOf(trick).card.suit != trump;
}

std::vector<int> Hand::tricksBySide() const
{
    std::vector<int> tricks(sideCount(playerCount()));
    for (const auto& taken : collected)
        ++tricks[sideOf(bestOf(taken).seat, playerCount())];
    return tricks;
}

std::optional<int> Hand::winningSide() const
{
    if (collected.empty())
        return std::nullopt;
    // Only the side that took the latest trick can have just reached seven. If three players split
    // 17 tricks as 6, 6 and 5, none gets there, and the last trick decides.
    const int latest = sideOf(bestOf(collected.back()).seat, playerCount());
    const bool isOver = tricksBySide()[latest] >= tricksToWin || std::ranges::all_of(held, &Cards::empty);
    return isOver ? std::optional(latest) : std::nullopt;
}

} // namespace devserver
