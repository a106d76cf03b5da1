/*
 * Pure functions over hands and tricks that decide how cards are offered, ordered and dealt, and
 * which trump plays earn an effect. The trump tests share two helpers, the highest trump so far
 * and whether a side suit was led. They expect the trick without the card in question, which is
 * why the stack count replays the trick one prefix at a time.
 */
#include "hokm/hokm_rules.h"

namespace HokmRules {
namespace {

std::array<CardSuit, 4> fanOrder(std::optional<CardSuit> trump)
{
    using enum CardSuit;
    if (trump == clubs)
        return {hearts, spades, diamonds, clubs};
    if (trump == diamonds)
        return {spades, hearts, clubs, diamonds};
    if (trump == hearts)
        return {spades, diamonds, clubs, hearts};
    if (trump == spades)
        return {hearts, clubs, diamonds, spades};
    return allSuits;
}

// An empty optional compares below any rank, so the first trump found is taken and later ones must
// beat it. Without a trump the result stays empty.
std::optional<CardRank> highestTrump(const HokmTrick& trick, CardSuit trump)
{
    std::optional<CardRank> highest;
    for (const auto& play : trick) {
        if (play.card.suit == trump && play.card.rank > highest)
            highest = play.card.rank;
    }
    return highest;
}

bool isSideSuitLead(const HokmTrick& trick, CardSuit trump)
{
    return !trick.isEmpty() && trick.first().card.suit != trump;
}

} // namespace

// The suit led must be followed; a hand without it may play any card, as may the leader.
Cards validPlays(const Cards& hand, const HokmTrick& trick)
{
    if (trick.isEmpty())
        return hand;
    Cards following = hand;
    following.removeIf([led = trick.first().card.suit](PlayingCard card) { return card.suit != led; });
    return following.isEmpty() ? hand : following;
}

Cards sortHand(Cards hand, std::optional<CardSuit> trump)
{
    const auto order = fanOrder(trump);
    // The key is the suit's position in the fan, then the rank. With hearts as trump, spades are
    // at 0 and hearts at 3, so every heart lands to the right.
    std::ranges::sort(hand, {},
                      [&](PlayingCard card) { return std::pair(std::ranges::find(order, card.suit), card.rank); });
    return hand;
}

// Keeps the order of the full hand and returns fewer than `count` cards, or none, when it runs
// out.
Cards nextDealBatch(const Cards& alreadyDealt, int count, const Cards& fullHand)
{
    Cards batch;
    for (const auto card : fullHand) {
        if (batch.size() < count && !alreadyDealt.contains(card))
            batch << card;
    }
    return batch;
}

bool isTrumpCut(PlayingCard card, const HokmTrick& trick, CardSuit trump)
{
    return card.suit == trump && isSideSuitLead(trick, trump) && !highestTrump(trick, trump);
}

// Here the lead may itself be trump; isTrumpOverTrumpSlam() adds the side-suit condition.
bool isTrumpOverTrump(PlayingCard card, const HokmTrick& trick, CardSuit trump)
{
    const auto highest = highestTrump(trick, trump);
    return card.suit == trump && highest && card.rank > *highest;
}

bool isTrumpOverTrumpSlam(PlayingCard card, const HokmTrick& trick, CardSuit trump)
{
    return isSideSuitLead(trick, trump) && isTrumpOverTrump(card, trick, trump);
}

int trumpOverTrumpStack(const HokmTrick& trick, CardSuit trump)
{
    int stack = 1;
    // Each card is tested against those before it, from the second on, as the lead has none. With
    // spades as trump, a heart, the 3 and then the 9 of spades give 2: the cut adds nothing, the 9
    // adds one to the starting 1.
    for (qsizetype played = 1; played < trick.size(); ++played)
        stack += isTrumpOverTrumpSlam(trick[played].card, trick.first(played), trump);
    return stack;
}

} // namespace HokmRules
