/*
 * Checks how the table presents a match over time: deals, card flights, trump effects, trick
 * collection and the end of a hand. Views from the scripted server are shown, often faster than
 * they can be animated, and the controller works them off step by step. Some steps end after a
 * fixed time, which pass lets go by to the millisecond, and others wait until the table reports
 * motionEnded. The checks therefore depend on the order of show, pass and motionEnded, and on the
 * timings written into them.
 */
#include "services/backend/unstable_link_service.h"
#include "services/match/link/match_ending.h"
#include "services/match/moves/table_chat.h"
#include "services/match/moves/trump_choice.h"
#include "services/match/scripted_match.h"
#include "support/platform_doubles.h"

using enum HokmSeat;
using enum CardSuit;
using enum CardRank;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct Presentation : ScriptedMatch {
    // Installed when the fixture is built, before a test calls start, so the sounds of the whole
    // match are recorded.
    FakeAudio& audio = installDouble<FakeAudio>();

    qsizetype yourTurnSounds() const
    {
        return std::ranges::count(audio.effects, QString("its_your_turn.mp3"), &FakeAudio::Effect::name);
    }
};

// Clubs are led, partner trumps with the two of hearts and opponentLeft goes over it with the
// five. The tests use its first cards for a trick under way; opponentLeft, seat 3, wins it.
const HokmTrick fullTrick{
    {opponentRight, {clubs, ace}}, {partner, {hearts, two}}, {opponentLeft, {hearts, five}}, {you, {spades, ace}}};

// Gives team 0 a hand won 7:3 with three cards left to each player. A delta above 1 also marks it
// as kot.
ScriptedView handEnd(int delta)
{
    const QJsonObject result{{"delta", delta}, {"is_kot", delta > 1}, {"scoring_team", 0}};
    return {.phase = "hand_end",
            .cards = 3,
            .tricks = {7, 3},
            .scores = {delta, 0},
            .more = {{"last_hand_result", result}}};
}

} // namespace

TEST_F(Presentation, OpeningDealsFromTheHakemAndTellsTheServerWhenItIsShown)
{
    QList<HokmSeat> dealtTo;
    watch(controller->changed(), [&] {
        const auto& dealt = state().table.lastDealt;
        // The state changes several times during one deal. Comparing the tick with the number
        // already noted records each deal once.
        if (dealt && dealt->dealTick > dealtTo.size() && state().phase == HokmPhase::initialDeal)
            dealtTo << dealt->seat;
    });
    start({.phase = "opening_wait"});
    show({.phase = "opening_deal", .hakem = 2, .cards = 5});
    // Three deals 852 ms apart and 1,544 ms of the last make 4,100 ms. The fourth hand is still
    // empty then and gets its five cards 1 ms later. Dealing starts with seat 2, the hakem.
    pass(3 * 852ms + 1544ms);
    EXPECT_THAT(dealtTo, ElementsAre(partner, opponentLeft, you, opponentRight));
    EXPECT_THAT(state().handAt(opponentRight), SizeIs(0));
    pass(1ms);
    EXPECT_THAT(state().handAt(opponentRight), SizeIs(5));

    show({.phase = "hakem_reveal", .hakem = 2, .cards = 5});
    // The next view arrives during the reveal but must not cut it short: the badge waits out its
    // 820 ms.
    show({.phase = "trump_choice", .hakem = 2, .cards = 5});
    EXPECT_FALSE(state().showHakemBadge());
    pass(820ms);
    EXPECT_TRUE(state().showHakemBadge());

    show({.phase = "second_deal", .hakem = 2, .cards = 13});
    // The same view a second time must not start the deal again.
    show(*current);
    EXPECT_TRUE(state().table.trumpRevealActive);
    // The trump reveal takes 2,680 ms, then two rounds of four cards take 3,837 ms each, 10,354 ms
    // in all. The server is told at that moment and not 1 ms earlier, since it waits for the deal
    // to be seen.
    pass(2680ms + 2 * (3 * 786ms + 1479ms) - 1ms);
    EXPECT_THAT(sent(MatchOpcode::openingFinished), SizeIs(0));
    pass(1ms);
    EXPECT_THAT(sent(MatchOpcode::openingFinished), SizeIs(1));
    EXPECT_THAT(state().handAt(you), SizeIs(13));
}

TEST_F(Presentation, SlamGathersTheCardsAndDealsThemAgain)
{
    start({.phase = "trump_choice", .cards = 5});
    pass(5s);
    controller->trump().slamTable();
    EXPECT_THAT(sent(MatchOpcode::slamTable), SizeIs(1));

    show({.phase = "slam_collect", .cards = 5, .more = {{"slam_count", 1}}});
    // The cards are gathered before the new deal. The first five dealt again leave 47 of 52 in the
    // deck, and with slam_count at 1 the table cannot be slammed a second time.
    pass(1700ms);
    EXPECT_FALSE(state().anyHandHasCards());
    show({.phase = "trump_choice", .cards = 5, .more = {{"slam_count", 1}}});
    EXPECT_EQ(state().table.deckRemaining, 47);
    pass(5s);
    EXPECT_TRUE(controller->trump().isOpen());
    EXPECT_FALSE(state().canSlamTable());
}

TEST_F(Presentation, TrumpIsSentAgainUntilTheServerMovesOn)
{
    start({.phase = "trump_choice", .cards = 5});
    pass(5s);
    controller->trump().choose(spades);
    pass(500ms);
    // The choice can still change while the server is silent. What is sent after that carries
    // hearts, and the missing answer brings up the warning about the link.
    controller->trump().choose(hearts);
    pass(1s);
    EXPECT_THAT(sent(MatchOpcode::chooseTrump),
                ElementsAre(QJsonObject{{"suit", "spades"}}, QJsonObject{{"suit", "hearts"}}));
    EXPECT_TRUE(UnstableLinkService::visible().value());

    // The second deal shows that the server has moved on. Sending stops, the choice is cleared and
    // the warning goes.
    show({.phase = "second_deal", .cards = 13});
    pass(3s);
    EXPECT_THAT(sent(MatchOpcode::chooseTrump), SizeIs(2));
    EXPECT_EQ(controller->trump().chosen().value(), std::nullopt);
    EXPECT_FALSE(UnstableLinkService::visible().value());
}

TEST_F(Presentation, OwnCardShowsAtOnceAndComesBackWhenRefused)
{
    // Ten seconds are given and five pass before the check, so half of the turn remains.
    const auto deadline = Clock::now().addSecs(10).toMSecsSinceEpoch();
    start({.phase = "playing", .cards = 4, .tricks = {1, 0}, .more = {{"turn_deadline_unix_ms", deadline}}});
    pass(5s);
    EXPECT_NEAR(controller->turnClock().value().progressFor(you).value(), 0.5, 0.01);

    const PlayingCard card{spades, four};
    // Selecting lifts the card, so its flight starts from the lifted position. The second card is
    // played while the first is under way and must not be sent.
    controller->selectCard(card.id());
    controller->playCard(card);
    controller->playCard({spades, two});
    EXPECT_THAT(sent(MatchOpcode::playCard), ElementsAre(card.toJson()));
    ASSERT_TRUE(state().table.flyingPlay);
    EXPECT_EQ(state().table.flyingPlay->handIndex, 2);
    EXPECT_TRUE(state().table.flyingPlay->startLift);
    pass(235ms);
    EXPECT_FALSE(state().table.flyingPlay);

    // The server's view still holds all four cards, which amounts to a refusal: the card returns
    // to the hand and the turn to the player.
    show(*current);
    EXPECT_THAT(state().handAt(you), SizeIs(4));
    EXPECT_TRUE(state().canHumanPlay());
}

TEST_F(Presentation, CardsFlyOneByOneAndKeepWhatChangesMeanwhile)
{
    start({.phase = "playing", .turn = 1, .cards = 4, .tricks = {1, 0}});
    // Three cards arrive in one view and fly one after another, 235 ms each. The selection and the
    // chat unlock come in meanwhile and must not be overwritten when the queued cards land.
    show({.phase = "playing", .cards = 4, .trick = fullTrick.first(3), .tricks = {1, 0}});
    controller->selectCard("2_of_spades");
    push(MatchOpcode::tableChat, {{"kind", "chat_unlock"}, {"emoji_unlocked", true}});
    pass(235ms);
    // Each card that lands hands the turn on as the view has it.
    EXPECT_EQ(yourTurnSounds(), 1);
    // After one flight the second card is in the air, and the effect for its trump is already
    // raised. After two the same holds for the five that goes over it.
    EXPECT_TRUE(state().table.trumpEffects.triggerTrumpShake);
    pass(235ms);
    EXPECT_EQ(state().table.trumpEffects.trumpOverCrack.value().seat, opponentLeft);
    EXPECT_EQ(state().table.trumpEffects.trumpOverStack, 1);
    // The view has given the player the turn from the start, but playing is held back until the
    // third card has landed.
    EXPECT_FALSE(state().canHumanPlay());
    pass(235ms);
    EXPECT_TRUE(state().canHumanPlay());
    EXPECT_EQ(yourTurnSounds(), 3);
    EXPECT_EQ(state().table.selectedCardId, "2_of_spades");
    EXPECT_TRUE(state().talk.chatEmojiUnlocked);
}

// The table animates the length that the match waits for, so a dropped card lands where it is drawn.
TEST_F(Presentation, ADroppedCardFliesTheShorterWayAndLandsWhenItArrives)
{
    start({.phase = "playing", .cards = 4, .tricks = {1, 0}});
    controller->playCard({spades, four}, QPointF(400, 300));
    ASSERT_TRUE(state().table.flyingPlay);
    EXPECT_EQ(state().table.flyingPlay->duration, HokmTimings::droppedPlayFlight);
    EXPECT_FALSE(state().table.flyingPlay->startLift);
    pass(HokmTimings::droppedPlayFlight + 50ms);
    EXPECT_FALSE(state().table.flyingPlay);

    // Gives the first card and the turn back, so that another card can be played.
    show(*current);
    controller->playCard({spades, two});
    ASSERT_TRUE(state().table.flyingPlay);
    EXPECT_EQ(state().table.flyingPlay->duration, HokmTimings::playFlight);
    // The same wait that let the dropped card land is too short for a normal play, which is still
    // in the air.
    pass(HokmTimings::droppedPlayFlight + 50ms);
    ASSERT_TRUE(state().table.flyingPlay);
    EXPECT_EQ(state().table.flyingPlay->card, PlayingCard(spades, two));
}

// The table starts a flight's animation by its tick, so a card that takes off while the one before it is still in the
// air needs a tick of its own.
TEST_F(Presentation, ACardThatLeavesBeforeTheLastHasLandedFliesAnew)
{
    start({.phase = "playing", .cards = 4, .tricks = {1, 0}});
    controller->playCard({spades, five});
    const auto own = state().table.flyingPlay.value();

    // The view already contains the player's five, so that flight is cut short and the king takes
    // off at once.
    show({.phase = "playing",
          .turn = 2,
          .cards = 3,
          .trick = {{you, {spades, five}}, {opponentRight, {spades, king}}},
          .tricks = {1, 0}});
    const auto next = state().table.flyingPlay.value();
    EXPECT_EQ(next.card, PlayingCard(spades, king));
    EXPECT_NE(next.tick, own.tick);
}

TEST_F(Presentation, ATableThatIsBehindFastForwards)
{
    start({.phase = "playing", .turn = 1, .cards = 4, .tricks = {1, 0}});
    for (int played = 1; played <= 3; ++played)
        show({.phase = "playing",
              .turn = (played + 1) % 4,
              .cards = 4,
              .trick = fullTrick.first(played),
              .tricks = {1, 0}});
    // The first card flies for the full 235 ms and the two waiting behind it for 45 ms each, 325
    // ms instead of 705. The turn is sounded once, not for each card as at normal speed.
    pass(235ms + 2 * 45ms);
    EXPECT_TRUE(state().canHumanPlay());
    EXPECT_EQ(yourTurnSounds(), 1);
}

TEST_F(Presentation, AnOverTrumpOnTheLastCardShakesOnUntilTheTrickIsGone)
{
    const HokmTrick overTrumpedLast{{you, {spades, two}},
                                    {opponentRight, {spades, king}},
                                    {partner, {hearts, two}},
                                    {opponentLeft, {hearts, five}}};
    start({.phase = "playing", .cards = 4, .tricks = {1, 0}});
    show({.phase = "trick_reveal", .cards = 3, .trick = overTrumpedLast, .tricks = {1, 0}});
    // The fourth card takes off after 705 ms and lands at 940. At 890 it is still flying, yet its
    // effect is already there.
    pass(3 * 235ms + 185ms);
    EXPECT_EQ(state().table.trumpEffects.trumpOverCrack, (HokmTrickPlay{opponentLeft, {hearts, five}}));
    pass(50ms);
    // The trick stays on the table as part of play, with the table busy, until the view that
    // collects it arrives.
    EXPECT_EQ(state().phase, HokmPhase::playing);
    EXPECT_TRUE(state().table.isBusy);
    show({.phase = "trick_collect", .cards = 3, .trick = overTrumpedLast, .tricks = {1, 1}});
    EXPECT_TRUE(state().table.trickCollectAnimating());
    // Collecting the trick must not clear the effect of its last card, which goes on while the
    // cards leave.
    EXPECT_EQ(state().table.trumpEffects.trumpOverCrack, (HokmTrickPlay{opponentLeft, {hearts, five}}));
    EXPECT_TRUE(state().table.trumpEffects.triggerTableShake);
}

TEST_F(Presentation, ATrickIsCollectedOnceAndHoldsBackTheNextView)
{
    start({.phase = "trick_reveal", .cards = 4, .trick = fullTrick, .tricks = {1, 0}});
    pass(1s);
    // The view names seat 3 as the winner but still counts 1:0. The controller adds the trick
    // itself, so the rules say 1:1 at once, while the pile keeps 1:0 for as long as the cards are
    // moving.
    const ScriptedView collect{.phase = "trick_collect",
                               .cards = 4,
                               .trick = fullTrick,
                               .tricks = {1, 0},
                               .more = {{"last_trick_winner_seat", 3}}};
    show(collect);
    EXPECT_EQ(state().rules.teamTricks, (TeamCounts{1, 1}));
    ASSERT_TRUE(state().table.trickCollect);
    EXPECT_EQ(state().table.trickCollect->pileTeamTricks, (TeamCounts{1, 0}));

    // This view waits until the table reports that the trick has been collected. Its older count
    // of 1:0 must not take back the trick already added.
    show({.phase = "playing", .cards = 4, .tricks = {1, 0}});
    EXPECT_FALSE(state().canHumanPlay());
    controller->motionEnded(MotionKind::trickCollect);
    EXPECT_TRUE(state().canHumanPlay());
    EXPECT_EQ(state().rules.teamTricks, (TeamCounts{1, 1}));

    // The same collection again is recognised and does not put the trick back on the table.
    show(collect);
    EXPECT_THAT(state().rules.currentTrick, SizeIs(0));
}

TEST_F(Presentation, HandEndWaitsForEachAnimationAndLeavesTheHandsGathered)
{
    start({.phase = "playing", .turn = 1, .cards = 3, .tricks = {7, 3}});
    show(handEnd(2));
    // This report is for an animation that is not running, so it changes nothing. Time alone does
    // not help either: the celebration lasts until its own end is reported.
    controller->motionEnded(MotionKind::roundTricksCollect);
    pass(10s);
    EXPECT_EQ(state().phase, HokmPhase::handWinCelebrate);
    EXPECT_EQ(state().rules.teamScores, (TeamCounts{0, 0}));

    controller->motionEnded(MotionKind::handWinCelebrate);
    EXPECT_EQ(state().phase, HokmPhase::handWinCelebrate);
    // The next step is taken on the following turn of the event loop and not inside motionEnded,
    // so a pass of 0 ms is needed before it shows.
    pass(0ms);
    EXPECT_EQ(state().phase, HokmPhase::handScoreCollect);
    EXPECT_EQ(state().rules.teamScores, (TeamCounts{2, 0}));

    controller->motionEnded(MotionKind::handScoreCollect);
    pass(0ms);
    controller->motionEnded(MotionKind::roundTricksCollect);
    // Gathering the hands takes 238 ms for each of the four players. Their three cards each are
    // the 12 added to the deck.
    pass(4 * 238ms);
    EXPECT_EQ(state().phase, HokmPhase::roundEnd);
    EXPECT_TRUE(state().table.showRoundWonHint);
    EXPECT_EQ(state().table.deckRemaining, 3 + 12);
    EXPECT_FALSE(state().anyHandHasCards());
}

TEST_F(Presentation, TheHandAfterAJumpToItsEndIsDealt)
{
    start({.phase = "playing", .turn = 1, .cards = 3, .tricks = {6, 3}});
    // None of these views gets time to be animated, so the end of the hand is reached at once,
    // without celebration. The skipped steps must leave nothing behind that would hold up the next
    // deal.
    show({.phase = "playing", .cards = 3, .trick = fullTrick.first(3), .tricks = {6, 3}});
    show({.phase = "trick_reveal", .cards = 3, .trick = fullTrick, .tricks = {6, 3}});
    show(handEnd(1));
    ASSERT_EQ(state().phase, HokmPhase::roundEnd);

    show({.phase = "opening_wait", .scores = {1, 0}});
    show({.phase = "opening_deal", .cards = 5, .scores = {1, 0}});
    EXPECT_TRUE(state().isDealFlying());
    show({.phase = "second_deal", .cards = 13, .scores = {1, 0}});
    pass(20s);
    EXPECT_THAT(sent(MatchOpcode::openingFinished), SizeIs(1));
}

TEST_F(Presentation, NothingHappensAfterTheControllerIsGone)
{
    start({.phase = "opening_deal", .cards = 5});
    int changes = 0;
    // Watched only after the start, so that the count covers what happens from the disposal on.
    watch(controller->changed(), [&] { ++changes; });
    const auto unlock = controller->chat().unlockEmoji();
    // Disposal stops the running deal without a further change. The minute after the controller is
    // destroyed would bring out a timer that still refers to it.
    controller->ending().dispose();
    pass(1s);
    controller.reset();
    pass(1min);
    EXPECT_EQ(changes, 0);
    // A request still open at that point has to be completed, or whoever awaits it would wait
    // forever.
    EXPECT_TRUE(unlock.isDone());
}
