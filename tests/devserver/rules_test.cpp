/*
 * Checks the rules of the game and the bot's choices on Hand values alone, with no server, clock
 * or network. Short texts such as "9h Kh" are turned into cards and from these into a position in
 * the middle of a hand, while playedOut plays a whole hand with whatever chooser it is given.
 * Every random generator starts from the same seed, so the tests that deal cards see the same
 * deals in each run.
 */
#include "devserver/game/bot.h"
#include "devserver/game/scoring.h"

#include <QRandomGenerator>
#include <gmock/gmock.h>

using namespace devserver;

namespace {

// Such as "As Th 2c".
Cards cards(const QString& text)
{
    Cards parsed;
    // The place in each string is the value: "As" is suit 3 and rank 12 + 2 = 14, "2c" suit 0 and
    // rank 2. The order "cdhs" must therefore match that of Suit. Empty parts are skipped, so an
    // empty text gives no cards.
    for (const auto& word : text.split(' ', Qt::SkipEmptyParts))
        parsed.push_back({Suit(QString("cdhs").indexOf(word[1])), int(QString("23456789TJQKA").indexOf(word[0])) + 2});
    return parsed;
}

// Spades are trump. The trick was led by seat 0, the earlier one too.
Hand position(const QString& own, const QString& trick, const QString& earlier = {})
{
    Hand hand{.held = std::vector<Cards>(4), .trump = Suit::spades};
    // Played and collected like a real trick, so that the hand remembers which cards are out.
    for (const auto card : cards(earlier))
        hand.play(card);
    if (!earlier.isEmpty())
        hand.collectTrick();
    // The winner of the earlier trick would lead now. "2h Ah 3h 4h" goes to seat 1, but the trick
    // to come is led by seat 0.
    hand.turn = 0;
    for (const auto card : cards(trick))
        hand.play(card);
    // Must come last, since the cards belong to whoever is to play after the trick so far: seat 3
    // after three cards.
    hand.held[hand.turn] = cards(own);
    return hand;
}

// Plays one hand from the deal until a side has won it, and checks that each chosen card is legal.
Hand playedOut(int playerCount, QRandomGenerator& random, const std::function<Card(const Hand&)>& choose)
{
    auto hand = Hand::deal(playerCount, random.bounded(playerCount), random);
    // The choice rests on the first five cards. Naming trump then deals the rest.
    hand.nameTrump(chooseTrump(hand.held[hand.hakem]));
    while (!hand.winningSide()) {
        const auto card = choose(hand);
        EXPECT_TRUE(holds(hand.legalCards(), card));
        hand.play(card);
        if (hand.isTrickComplete())
            hand.collectTrick();
    }
    return hand;
}

TEST(ServerRules, DealsEveryCardOnceAndBurnsATwoForThree)
{
    QRandomGenerator random(1);
    // Four players share all 52 cards. Three times 17 is 51, so one card is burned.
    for (const auto [players, size] : {std::pair(4, 13u), {3, 17u}}) {
        auto hand = Hand::deal(players, 0, random);
        EXPECT_THAT(hand.held, testing::Each(testing::SizeIs(5)));
        hand.nameTrump(Suit::hearts);
        EXPECT_THAT(hand.held, testing::Each(testing::SizeIs(size)));

        auto all = hand.burned ? Cards{*hand.burned} : Cards();
        for (const auto& held : hand.held)
            all.insert(all.end(), held.begin(), held.end());
        EXPECT_TRUE(std::ranges::is_permutation(all, fullDeck()));
        // With four players nothing is burned and a default Card is looked at, whose rank is 2 as
        // well.
        EXPECT_EQ(hand.burned.value_or(Card()).rank, 2);
    }
}

TEST(ServerRules, SuitMustBeFollowedAndTheBestCardWins)
{
    EXPECT_EQ(position("2h As 3c", "9h").legalCards(), cards("2h"));
    // Without a heart any card may be played, and there is no duty to cut.
    EXPECT_EQ(position("As 3c", "9h").legalCards(), cards("As 3c"));
    for (const auto& [trick, winner] : {std::pair("9h Kh Ad 2h", 1), {"Ah 2s Kh 3s", 3}, {"2s Ah Ad Ac", 0}})
        EXPECT_EQ(position("", trick).turn, winner) << trick;
}

TEST(ServerRules, ScoresHands)
{
    struct Case {
        std::vector<int> tricks;
        int winner, hakem, target, points;
    };
    // The sides are teams or, with three numbers, single players. To 7 points, {7, 0, 3} gives 2
    // when the hakem is seat 1, who took no trick, but 1 when it is seat 2 with three tricks. In
    // the last row the winner has the fewest tricks.
    for (const auto& [tricks, winner, hakem, target, points] : std::vector<Case>{{{7, 6}, 0, 0, 7, 1},
                                                                                 {{7, 1}, 0, 1, 7, 1},
                                                                                 {{7, 0}, 0, 0, 7, 2},
                                                                                 {{0, 7}, 1, 0, 7, 3},
                                                                                 {{7, 0, 0}, 0, 0, 3, 3},
                                                                                 {{7, 0, 0}, 0, 1, 3, 3},
                                                                                 {{7, 0, 3}, 0, 1, 3, 1},
                                                                                 {{7, 0, 0}, 0, 0, 5, 2},
                                                                                 {{7, 0, 0}, 0, 1, 5, 3},
                                                                                 {{7, 0, 3}, 0, 1, 5, 1},
                                                                                 {{7, 0, 3}, 0, 1, 7, 2},
                                                                                 {{7, 0, 3}, 0, 2, 7, 1},
                                                                                 {{7, 0, 0}, 0, 1, 7, 2},
                                                                                 {{6, 6, 5}, 2, 0, 7, 1}}) {
        const auto result = scoreHand(tricks, winner, hakem, target);
        SCOPED_TRACE(testing::PrintToString(std::tuple(tricks, hakem, target)));
        EXPECT_EQ(result.points, points);
        EXPECT_EQ(result.isKot(), points > 1);
        EXPECT_EQ(result.hakemKeeps, winner == hakem);
    }
}

TEST(ServerRules, EndsMatches)
{
    EXPECT_EQ(matchWinner({6, 6}, 7), std::nullopt);
    // The target need not be hit exactly: 4 points end a match to 3.
    EXPECT_EQ(matchWinner({2, 4}, 3), 1);
    EXPECT_EQ(matchWinner({6, 4, 6}, 7), std::nullopt);
    EXPECT_EQ(matchWinner({6, 5, 6}, 7), 1);
}

TEST(ServerRules, TheLastTrickDecidesWhenThreePlayersRunOutOfCards)
{
    QRandomGenerator random(1);
    int undecided = 0;
    for (int round = 0; round < 300; ++round) {
        const auto hand = playedOut(3, random, chooseCard);
        // Seven tricks decide a hand in the usual way. If nobody has more than 6, the 17 tricks
        // can only be split 6, 6 and 5.
        if (std::ranges::max(hand.tricksBySide()) == 7)
            continue;
        ++undecided;
        EXPECT_THAT(hand.tricksBySide(), testing::UnorderedElementsAre(6, 6, 5));
        // A side is a single seat here, so the two can be compared.
        EXPECT_EQ(hand.winningSide(), hand.bestOf(hand.collected.back()).seat);
    }
    // Without such a hand among the 300, the checks above would never have run.
    EXPECT_GT(undecided, 0);
}

TEST(ServerBot, PlaysLikeAClubPlayer)
{
    struct Case {
        const char *why, *own, *trick, *earlier, *expected;
    };
    // Seat 0 led, so after three cards the bot is seat 3 and its partner seat 1. In the second
    // case the partner's king holds the trick and the ace is saved. In the last one seat 1 has cut
    // a heart, so an ace of hearts would be lost to a trump.
    for (const auto& [why, own, trick, earlier, expected] :
         std::vector<Case>{{"wins cheaply", "Ah Jh 3h", "9h 4h Th", "", "Jh"},
                           {"leaves the partner's trick", "Ah 3h", "9h Kh Th", "", "3h"},
                           {"does not cut the partner", "2s 8c", "9h Kh Th", "", "8c"},
                           {"cuts low when void", "Ks 4s 2c", "Ah", "", "4s"},
                           {"overtrumps just enough", "Ks 9s 4s", "Ah Kh 7s", "", "9s"},
                           {"keeps a trump that cannot win", "4s 9c", "Ah Kh 7s", "", "9c"},
                           {"plays low as second", "Qh 3h", "9h", "", "3h"},
                           {"plays high as third", "Qh Jh 3h", "4h 9h", "", "Qh"},
                           {"remembers that the ace is out", "Kh 4d 9c", "", "2h Ah 3h 4h", "Kh"},
                           {"leads no ace into a void", "Ah 4d", "", "2h 3s 5h 4h", "4d"}}) {
        EXPECT_EQ(chooseCard(position(own, trick, earlier)), cards(expected).front()) << why;
    }
    // Three small hearts outweigh the two top spades. With two cards of each suit the higher ones
    // decide.
    EXPECT_EQ(chooseTrump(cards("As Ks 2h 4h 6h")), Suit::hearts);
    EXPECT_EQ(chooseTrump(cards("As Ks 2h 4h 6c")), Suit::spades);
}

TEST(ServerBot, BeatsRandomPlay)
{
    QRandomGenerator random(1);
    const auto choose = [&](const Hand& hand) {
        const auto legal = hand.legalCards();
        // Seats 0 and 2 form side 0 and play by the bot's rules, the others take any legal card.
        // Both sides name trump in the same way, so the difference lies in the play.
        return hand.turn % 2 == 0 ? chooseCard(hand) : legal[random.bounded(int(legal.size()))];
    };
    int won = 0;
    for (int round = 0; round < 500; ++round)
        won += playedOut(4, random, choose).winningSide() == 0;
    // More than 70 percent of 500 hands, where equal players would win about half.
    EXPECT_GT(won, 350);
}

} // namespace
