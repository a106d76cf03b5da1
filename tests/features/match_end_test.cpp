/*
 * Checks the end of a match and the dialog for a lost connection. The result tests build a
 * GameEndViewModel from a match state and options and read the gains back out of its teams, while
 * two more sample the coin and confetti animations as plain data. The dialog tests share a fixture
 * that counts retries and holds the recovered flag, and they move through the dialog's ticks with
 * rig.wait.
 */
#include "core/async/waiting.h"
#include "core/logging/app_logger.h"
#include "core/platform/app_lifecycle.h"
#include "features/table/dialogs/hokm_server_connection_lost_view_model.h"
#include "features/table/result/game_end_view_model.h"
#include "features/table/result/prize_coins.h"
#include "hokm/hokm_game_state.h"
#include "rig/view_rig.h"
#include "widgets/match/confetti.h"

namespace {

using Deltas = std::vector<std::pair<qint64, qint64>>;

// Coins and cups of you, the partner and the two opponents.
Deltas deltasOf(const GameEndViewModel& result)
{
    Deltas deltas;
    for (const auto& team : result.teams()) {
        for (const auto& player : team.value<TeamResult>().players)
            deltas.emplace_back(player.value<PlayerResult>().coinDelta, player.value<PlayerResult>().cupDelta);
    }
    return deltas;
}

using Attempt = std::function<Task<>()>;

// Opens the dialog with callbacks that work on the fixture itself, so a test can set recovered or
// read retries while the dialog is still up.
class ConnectionLostDialog : public testing::Test {
protected:
    ConnectionLostDialog() { rig.start(); }

    // By default each retry takes three seconds.
    Task<HokmConnectionLostOutcome> open(Attempt attempt = [] { return sleepFor(3s); })
    {
        // The attempt is copied, since the parameter of open() is gone while the dialog still
        // retries. Counting comes before the call, so an attempt that throws at once is counted
        // too.
        const auto retry = [this, attempt] {
            ++retries;
            return attempt();
        };
        return HokmServerConnectionLostViewModel::show({retry, [this] { return recovered; }});
    }

    // Both are declared before rig and so destroyed after it, which keeps them valid for callbacks
    // that run while the rig is torn down.
    int retries = 0;
    bool recovered = false;
    ViewRig rig;
};

} // namespace

TEST(MatchResult, ShowsWhatEachPlayerGainsOrLoses)
{
    const GameplayLevel level{.coinPrize = 5000, .entryFee = 2500, .cupPrize = 100, .cupLossPenalty = 40};
    const GameEndOptions ranked{.level = level, .showCupDeltas = true};
    const GameEndOptions doubled{.level = level, .showCupDeltas = true, .doubleCupsForYou = true};
    const std::pair<qint64, qint64> loser{-2500, -40};

    // A win shows the payout, not the prize less the fee: 5100 coins in the first case, with your
    // 100 cups doubled to 200 and the partner's left at 100. A ranked win without a payout gives
    // you no cups either, though the partner still shows 100. After a loss the opponents show the
    // level's prize of 5000, and doubling does not touch your penalty. Deltas(4) is four pairs of
    // zeros, for hidden gains.
    const struct {
        bool won;
        qint64 payout;
        GameEndOptions options;
        Deltas expected;
    } cases[]{
        {true, 5100, doubled, {{5100, 200}, {5100, 100}, loser, loser}},
        {true, 0, ranked, {{0, 0}, {0, 100}, loser, loser}},
        {false, 0, doubled, {loser, loser, {5000, 100}, {5000, 100}}},
        {true, 5000, {.level = level}, {{5000, 0}, {5000, 0}, {-2500, 0}, {-2500, 0}}},
        {true, 5000, {.level = level, .hideDeltas = true, .showCupDeltas = true}, Deltas(4)},
        // A private table's prize is fixed, and stands in for a payout that the server does not name.
        {true, 0, {.level = level, .prizeIsFixed = true}, {{5000, 0}, {5000, 0}, {-2500, 0}, {-2500, 0}}},
        // A player with fewer cups than the penalty loses only those: the server takes no more than a player holds.
        {false,
         0,
         {.level = level, .showCupDeltas = true, .cupsHeld = 0},
         {{-2500, 0}, loser, {5000, 100}, {5000, 100}}},
        {false,
         0,
         {.level = level, .showCupDeltas = true, .cupsHeld = 25},
         {{-2500, -25}, loser, {5000, 100}, {5000, 100}}},
        {false, 0, {.level = level, .showCupDeltas = true, .cupsHeld = 900}, {loser, loser, {5000, 100}, {5000, 100}}},
    };
    for (const auto& [won, payout, options, expected] : cases) {
        const GameEndViewModel result({.rules = {.matchHumanWon = won, .matchPayoutCoins = payout}}, options);
        EXPECT_EQ(deltasOf(result), expected);
        // Of these cases just the second has no prize: a win, no payout, and a prize that is not
        // fixed.
        EXPECT_EQ(result.hasPrize(), !won || payout > 0 || options.prizeIsFixed);
    }
}

TEST(MatchResult, CountsEachSidesHandsInTheFormsOfTheLanguage)
{
    appLanguage().set(Language::en);
    const GameEndViewModel result({.rules = {.teamScores = {1, 3}, .matchHumanWon = false}},
                                  {.level = GameplayLevel::builtIn(GameplayLevelId::beginner)});
    QStringList hands;
    for (const auto& team : result.teams())
        hands << team.value<TeamResult>().hands;
    EXPECT_EQ(hands, QStringList({"1 hand", "3 hands"}));
}

TEST(MatchResult, EveryCoinFliesWithoutAJumpAndVanishesInTheAvatar)
{
    PrizeCoins coins;
    const QPointF avatar(40, 300);
    // Covers the coins of both winners. The straight way from start to avatar is 300 + 200 = 500
    // in Manhattan length, about 0.5 for each of the 1000 steps, so a limit of 5 leaves room for
    // curves and uneven speed but catches a jump. Steps after an invisible pose are not measured,
    // as nobody sees a coin move there.
    for (int coin = 0; coin < 2 * PrizeCoins::perWinner(); ++coin) {
        CoinPose last;
        for (int step = 0; step <= 1000; ++step) {
            const auto pose = coins.pose(coin, step / 1000.0, {340, 500}, avatar);
            if (last.opacity > 0)
                ASSERT_LT((pose.centre - last.centre).manhattanLength(), 5);
            last = pose;
        }
        EXPECT_LE((last.centre - avatar).manhattanLength(), 4);
        EXPECT_NEAR(last.opacity, 0, 1e-9);
    }
}

TEST(MatchResult, ConfettiThinsOutOverSixSeconds)
{
    // The generator is random, so the count and the throwing times checked here must not depend on
    // what it draws.
    const auto pieces = planConfetti(*QRandomGenerator::global());
    EXPECT_EQ(pieces.size(), 164u);
    EXPECT_EQ(std::ranges::count(pieces, 420ms, &ConfettiPiece::thrownAt), 20);
    EXPECT_EQ(pieces.back().thrownAt, 6300ms);
}

TEST_F(ConnectionLostDialog, ClosesOnRecoveryEvenDuringARetry)
{
    const auto outcome = open();
    // The retry begun on opening takes three seconds and is still running here. The count of 1
    // below also shows that a tick during a running retry starts no second one.
    rig.wait(1500ms);
    recovered = true;
    rig.wait(1s);
    ASSERT_TRUE(outcome.isDone());
    EXPECT_EQ(outcome.result(), HokmConnectionLostOutcome::recovered);
    EXPECT_EQ(retries, 1);
}

TEST_F(ConnectionLostDialog, GivesUpAfterTenSecondsInTheForeground)
{
    const auto outcome = open();
    rig.wait(7s);
    appLifecycle().set(AppLifecycleState::paused);
    rig.wait(1min);
    appLifecycle().set(AppLifecycleState::resumed);
    // 7 s before the pause and 9 s after it make 16, yet the dialog is still open: the ten seconds
    // start afresh on resuming. The next 5 s bring the count since then to 14 and end it.
    rig.wait(9s);
    EXPECT_FALSE(outcome.isDone());
    rig.wait(5s);
    ASSERT_TRUE(outcome.isDone());
    EXPECT_EQ(outcome.result(), HokmConnectionLostOutcome::leftTable);
}

TEST_F(ConnectionLostDialog, ARetryThatFailsIsAWarningAndTheNextTickTriesAgain)
{
    // The first lambda is no coroutine, so it throws out of the call itself before there is a
    // task. The second throws inside its task, after a wait. Both ways must end in the same
    // warning.
    const struct {
        const char* name;
        Attempt attempt;
    } cases[]{
        {"fails at once", []() -> Task<> { throw std::runtime_error("no route to the server"); }},
        {"fails later",
         []() -> Task<> {
             co_await sleepFor(300ms);
             throw std::runtime_error("no route to the server");
         }},
    };
    for (const auto& [name, attempt] : cases) {
        SCOPED_TRACE(name);
        QByteArrayList records;
        const auto watching = AppLogger::records().subscribe([&](const QByteArray& record) { records << record; });
        // Both cases run on one fixture, so the count of the first must not carry over.
        retries = 0;
        const auto outcome = open(attempt);
        // Long enough for the attempt on opening and the ticks at 1, 2 and 3 seconds, which makes
        // four.
        rig.wait(3500ms);
        EXPECT_EQ(retries, 4) << "one attempt on opening and one on each tick";
        EXPECT_TRUE(std::ranges::any_of(records, [](const QByteArray& record) {
            return record.contains("WARN") && record.contains("no route to the server");
        })) << records.join('\n').constData();
        // Brings the total to 10.5 s, just past the point of giving up.
        rig.wait(7s);
        ASSERT_TRUE(outcome.isDone());
        EXPECT_EQ(outcome.result(), HokmConnectionLostOutcome::leftTable);
    }
}
