/*
 * Checks on the test clock who is resumed, who is cancelled and where an exception ends up when
 * tasks are awaited, dropped, joined or timed out. Small coroutines that answer, throw or count
 * after a delay are combined for this, and the counters they raise show which of them ran on.
 */
#include "core/async/frames.h"
#include "core/async/timer.h"
#include "core/async/waiting.h"
#include "core/logging/app_logger.h"
#include "support/test_environment.h"

namespace {

Task<int> answerAfter(Milliseconds delay, int answer)
{
    co_await sleepFor(delay);
    co_return answer;
}

Task<> failAfter(Milliseconds delay)
{
    co_await sleepFor(delay);
    throw std::runtime_error("boom");
}

Task<> countAfter(Task<> task, int& count)
{
    co_await task;
    ++count;
}

struct Sleeper : Owner {
    Task<> nap(int& wakings)
    {
        co_await sleepFor(1s);
        ++wakings;
    }
};

} // namespace

TEST(Task, EndsWithItsOwnerAndTakesItsWaitersAlong)
{
    int wakings = 0;
    auto sleeper = std::make_unique<Sleeper>();
    await(sleeper->nap(wakings));
    // This waiter does not belong to the sleeper. It ends because the nap it awaits is cancelled,
    // so the count stays at the 1 of the first nap.
    const auto waiter = countAfter(sleeper->nap(wakings), wakings);
    sleeper.reset();

    EXPECT_THROW(await(waiter), TaskCancelled);
    EXPECT_EQ(wakings, 1);
}

TEST(Task, LogsOnlyTheFailureThatNobodyAwaited)
{
    QByteArrayList records;
    const auto log = AppLogger::records().subscribe([&](const QByteArray& record) { records << record; });

    EXPECT_THROW(await(failAfter(1s)), std::runtime_error);
    EXPECT_TRUE(records.isEmpty());

    // The task is dropped here, so its exception has no waiter and becomes a record once the
    // second has passed.
    failAfter(1s);
    testClock().advance(1s);
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(records[0].contains("uncaught zone error") && records[0].contains("boom"));
}

TEST(Task, TimesOutWithoutStoppingTheWork)
{
    EXPECT_EQ(await(withTimeout(answerAfter(1s, 7), 2s)), 7);

    // Kept in a variable because it is awaited twice: the wait gives up at 2 s, and the work still
    // answers at 3 s.
    const auto slow = answerAfter(3s, 7);
    EXPECT_EQ(await(withTimeout(slow, 2s)), std::nullopt);
    EXPECT_EQ(await(slow), 7);
    EXPECT_THROW(await(withTimeout(failAfter(1s), 2s)), std::runtime_error);
}

TEST(Task, WhenAllWaitsForEveryTaskBeforeItFails)
{
    // The other task fails at 1 s, yet the exception may come out only when this one is done at 5
    // s.
    const auto slow = sleepFor(5s);
    EXPECT_THROW(await(whenAll({failAfter(1s), slow})), std::runtime_error);
    EXPECT_TRUE(slow.isDone());
}

TEST(Completer, ResumesAllWaitersOnALaterTurn)
{
    int resumed = 0;
    const Completer<> gate;
    countAfter(gate.task(), resumed);
    countAfter(gate.task(), resumed);

    gate.complete();
    EXPECT_EQ(resumed, 0);
    testClock().advance(0ms);
    EXPECT_EQ(resumed, 2);
}

TEST(SingleFlight, SharesARunOnlyWhileItLasts)
{
    SingleFlight<int> flight;
    int runs = 0;
    // The answer is the number of the run, so equal answers mean a shared run.
    const auto start = [&] { return answerAfter(1s, ++runs); };

    flight.run(start);
    EXPECT_EQ(await(flight.run(start)), 1);
    EXPECT_EQ(await(flight.run(start)), 2);
}

TEST(Timer, CanStopItselfAndEndsWithItsOwner)
{
    int ticks = 0;
    Timer repeating;
    repeating.startRepeating(1s, [&] {
        if (++ticks == 3)
            repeating.stop();
    });
    // This timer is a temporary and dies at the end of the statement, so its callback must never
    // set 100.
    Timer().start(1s, [&] { ticks = 100; });

    testClock().advance(1min);
    EXPECT_EQ(ticks, 3);
}

TEST(Frames, ComeEvenWhenTheWindowDrawsNothing)
{
    Frames::attachDisplay([] {});
    EXPECT_NO_THROW(await(Frames::next(), 200ms));
}
