#include "hostview/engine/machine_wait.h"
#include "support/processor_crowd.h"

#include <gmock/gmock.h>

#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using Verdict = Lateness::Verdict;

namespace {

WaitMoment at(std::chrono::microseconds wall, std::chrono::microseconds queued = 0us,
              std::optional<qint64> diskRead = 0)
{
    return {.wall = wall, .queued = queued, .diskRead = diskRead};
}

} // namespace

TEST(Lateness, ChargesTheProgramWithTheWaitLessWhatTheMachineKeptItQueued)
{
    constexpr auto limit = 300ms;
    const struct {
        const char* what;
        WaitMoment now;
        Verdict verdict;
    } cases[] = {
        {"drawn within the limit", at(250ms), Verdict::onTime},
        {"held back by the program, its threads asleep", at(500ms, 10ms), Verdict::late},
        {"the same wait spent queued for a processor", at(500ms, 450ms), Verdict::unjudged},
        {"late only by what the machine kept it queued", at(500ms, 220ms), Verdict::onTime},
        {"late by its own doing beside a little queueing", at(700ms, 200ms), Verdict::late},
        {"as late, while it read from the disk", at(700ms, 200ms, 4096), Verdict::unjudged},
        {"within the limit though it read from the disk", at(200ms, 0ms, 4096), Verdict::onTime},
        {"late by its own doing, with no count of the disk", at(700ms, 200ms, std::nullopt), Verdict::late},
        {"the machine's, with no count of the disk", at(500ms, 220ms, std::nullopt), Verdict::onTime},
    };
    for (const auto& [what, now, verdict] : cases)
        EXPECT_EQ(judgeLateness(at(0ms), now, limit).verdict, verdict) << what;

    auto unknown = at(500ms);
    unknown.known = false;
    EXPECT_EQ(judgeLateness(at(0ms), unknown, limit).verdict, Verdict::unjudged) << "no count of the wait to be had";
    EXPECT_EQ(judgeLateness(at(0ms), unknown, limit).words(),
              "500 ms, with no count of the wait for a processor to be had");
    EXPECT_EQ(judgeLateness(at(0ms), at(604ms, 450ms, 8192), limit).words(),
              "604 ms, 450 ms of it queued for a processor, 8 KiB read from the disk meanwhile");
}

TEST(MachineWait, CountsThreadsQueuedSideBySideOnceAndLeavesUnknownOnlyTheIntervalsAcrossAFailedReading)
{
    std::optional<ThreadWaits> reading = ThreadWaits{.queued = {{1, 0ms}, {2, 0ms}}};
    MachineWait wait([&] { return reading; });
    EXPECT_EQ(wait.now(0ms).queued, 0ms);

    reading = ThreadWaits{.queued = {{1, 100ms}, {2, 80ms}}, .diskRead = 10};
    const auto first = wait.now(150ms);
    EXPECT_EQ(first.queued, 100ms) << "the longest of two threads that waited side by side";
    EXPECT_EQ(first.diskRead, 10);
    EXPECT_EQ(first.programTime(), 50ms);

    // The first thread has ended, and a third started that has waited all of its 30 ms since.
    reading = ThreadWaits{.queued = {{2, 90ms}, {3, 30ms}}};
    EXPECT_EQ(wait.now(200ms).queued, 130ms);
    reading = ThreadWaits{.queued = {{2, 300ms}}};
    EXPECT_EQ(wait.now(210ms).queued, 210ms) << "no longer than the wall clock went on";

    const auto beforeGap = wait.now(220ms);
    reading = std::nullopt;
    const auto failed = wait.now(250ms);
    EXPECT_FALSE(failed.known);
    reading = ThreadWaits{.queued = {{2, 90ms}}};
    const auto afterGap = wait.now(300ms);
    EXPECT_FALSE(judgeLateness(beforeGap, afterGap, 10ms).known) << "an interval across a failed reading";
    EXPECT_FALSE(judgeLateness(failed, afterGap, 10ms).known) << "an interval from a failed reading";
    reading = ThreadWaits{.queued = {{2, 150ms}}};
    const auto later = wait.now(400ms);
    EXPECT_EQ(later.queued - afterGap.queued, 60ms) << "counted afresh from the reading after the gap";
    const auto judged = judgeLateness(afterGap, later, 200ms);
    EXPECT_TRUE(judged.known) << "an interval after the gap";
    EXPECT_EQ(judged.verdict, Verdict::onTime);
}

TEST(MachineWait, ReadsFromTheKernelTheTimeThatThreadsSpentQueuedAndNotTheTimeTheySlept)
{
    ASSERT_TRUE(readThreadWaits(getpid())) << "the kernel keeps no count of the wait for each thread";
    MachineWait wait(MachineWait::ofProcess(getpid()));
    const auto wall = [] {
        return std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now().time_since_epoch());
    };
    const auto before = wait.now(wall());
    // Two threads on one processor: each waits while the other runs. What a thread waited is read while it lives; the
    // crowd's own count from the kernel is read inside the interval that the wait reads.
    ProcessorCrowd::Queued crowdBefore;
    ProcessorCrowd::Queued crowdAfter;
    const auto spun = [&] {
        const ProcessorCrowd crowd(2);
        crowdBefore = crowd.queued();
        std::this_thread::sleep_for(300ms);
        crowdAfter = crowd.queued();
        return wait.now(wall());
    }();
    const auto counted = ProcessorCrowd::longest(crowdBefore, crowdAfter);
    // Each waits about half of the time while the other runs, or more on a busy machine.
    if (counted < 50ms)
        GTEST_SKIP() << "no judgement: the crowd was counted queued for only " << counted.count() / 1000 << " ms";
    EXPECT_TRUE(spun.known);
    EXPECT_GE(spun.queued - before.queued, counted) << "the longest that one thread was queued";
    std::thread sleeper([] { std::this_thread::sleep_for(300ms); });
    sleeper.join();
    EXPECT_LT(wait.now(wall()).queued - spun.queued, 150ms) << "sleeping is not waiting for a processor";
}

TEST(MachineWait, CountsAWaitThatTheKernelShowsOnlyOnceItHasEndedWhereItIsReadAndNeverAfter)
{
    // The kernel adds a wait to a thread's count when the thread has the processor again: two threads queued side by
    // side for 40 ms behind a crowd show all of it at once, in a reading 10 ms after the one before.
    std::optional<ThreadWaits> reading = ThreadWaits{.queued = {{1, 0ms}, {2, 0ms}}};
    MachineWait wait([&] { return reading; });
    const auto start = wait.now(0ms);
    const auto before = wait.now(30ms);
    reading = ThreadWaits{.queued = {{1, 40ms}, {2, 40ms}}};
    const auto shown = wait.now(40ms);
    EXPECT_EQ(shown.queued, 40ms) << "whole, and once for the two";
    EXPECT_EQ(judgeLateness(start, shown, 10ms).verdict, Lateness::Verdict::unjudged) << "the wait it ends in";
    EXPECT_EQ(judgeLateness(before, shown, 5ms).verdict, Lateness::Verdict::unjudged)
        << "the wait that the machine's ended in, though the machine's began before it";

    // The program then holds a picture back for 50 ms, after the machine's wait has ended: that is its own.
    const auto held = wait.now(90ms);
    EXPECT_EQ(held.queued, 40ms) << "nothing is counted on into the intervals after";
    EXPECT_EQ(judgeLateness(shown, held, 20ms).verdict, Lateness::Verdict::late);

    // A wait shown once it began before the readings were: no more than the wall clock went on over those read.
    std::optional<ThreadWaits> fresh = ThreadWaits{.queued = {{1, 0ms}}};
    MachineWait late([&] { return fresh; });
    late.now(0ms);
    fresh = ThreadWaits{.queued = {{1, 500ms}}};
    EXPECT_EQ(late.now(10ms).queued, 10ms);
    fresh = std::nullopt;
    late.now(20ms);
    fresh = ThreadWaits{.queued = {{1, 500ms}}};
    late.now(30ms);
    fresh = ThreadWaits{.queued = {{1, 900ms}}};
    EXPECT_EQ(late.now(40ms).queued, 20ms) << "the interval across a failed reading is not among those read";
}
