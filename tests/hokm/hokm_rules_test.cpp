/*
 * Checks which cards may be played, how a hand is sorted and how trumps on a trick are told apart,
 * on hands small enough to follow by eye. Tricks are built from a list of cards, the first of
 * which sets the led suit. The trump is passed to each call that needs it, so no test leaves state
 * for the next.
 */
#include "hokm/hokm_rules.h"
#include "support/test_environment.h"

using namespace HokmRules;
using enum CardSuit;
using enum CardRank;

namespace {

// Gives every card to the same seat, since these tests turn on the cards and their order alone.
HokmTrick trickOf(const Cards& cards)
{
    HokmTrick trick;
    for (const auto card : cards)
        trick.append({HokmSeat::you, card});
    return trick;
}

} // namespace

TEST(HokmRules, TheLedSuitMustBeFollowedWhenItCanBe)
{
    const Cards hand{{hearts, ace}, {spades, two}, {hearts, four}};
    // Hearts were led, so the spade already on the trick does not free the hand's own spade.
    EXPECT_EQ(validPlays(hand, trickOf({{hearts, ten}, {spades, ten}})), (Cards{{hearts, ace}, {hearts, four}}));
    EXPECT_EQ(validPlays(hand, trickOf({{clubs, ten}})), hand);
    EXPECT_EQ(validPlays(hand, {}), hand);
}

TEST(HokmRules, SortedHandAlternatesColoursAndEndsWithTrump)
{
    const auto sorted = [](std::optional<CardSuit> trump) {
        QString text;
        for (const auto card :
             sortHand({{hearts, ace}, {spades, two}, {clubs, king}, {hearts, ten}, {diamonds, three}}, trump))
            text += card.toString();
        return text;
    };
    EXPECT_EQ(sorted({}), "K♣3♦10♥A♥2♠");
    // With a trump, its suit goes last and the others are ordered so that neighbours differ in
    // colour.
    EXPECT_EQ(sorted(hearts), "2♠3♦K♣10♥A♥");
    EXPECT_EQ(sorted(clubs), "10♥A♥2♠3♦K♣");
}

TEST(HokmRules, CutsAndOverTrumpsAreToldApart)
{
    const auto led = trickOf({{hearts, ace}});
    const auto cut = trickOf({{hearts, ace}, {spades, five}});
    EXPECT_TRUE(isTrumpCut({spades, two}, led, spades));
    EXPECT_FALSE(isTrumpCut({spades, nine}, cut, spades));
    EXPECT_TRUE(isTrumpOverTrumpSlam({spades, nine}, cut, spades));
    EXPECT_FALSE(isTrumpOverTrumpSlam({spades, two}, cut, spades));
    EXPECT_FALSE(isTrumpOverTrumpSlam({spades, nine}, trickOf({{spades, two}}), spades));

    EXPECT_EQ(trumpOverTrumpStack(cut, spades), 1);
    EXPECT_EQ(trumpOverTrumpStack(trickOf({{hearts, ace}, {spades, five}, {spades, nine}}), spades), 2);
    // The five does not beat the nine before it, so it adds nothing to the stack.
    EXPECT_EQ(trumpOverTrumpStack(trickOf({{hearts, ace}, {spades, nine}, {spades, five}}), spades), 1);
}
