#include "hostview/engine/machine_wait.h"

#include <gmock/gmock.h>

#include <atomic>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using Verdict = Lateness::Verdict;

namespace {

WaitMoment at(std::chrono::microseconds wall, std::chrono::microseconds queued = 0us, qint64 diskRead = 0)
{
    return {.wall = wall, .queued = queued, .diskRead = diskRead};
}

// Spins on the one processor it is pinned to until it is told to stop.
void spinOn(int processor, const std::atomic<bool>& stop)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    pthread_setaffinity_np(pthread_self(), sizeof(set), &set);
    while (!stop) {}
}

int someProcessorOfOurs()
{
    cpu_set_t set;
    sched_getaffinity(0, sizeof(set), &set);
    for (int processor = 0; processor < CPU_SETSIZE; ++processor)
        if (CPU_ISSET(processor, &set))
            return processor;
    return 0;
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

TEST(MachineWait, CountsThreadsQueuedSideBySideOnceAndKnowsNothingOnceAReadingFails)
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
    reading = ThreadWaits{.queued = {{2, 150ms}}};
    EXPECT_EQ(wait.now(210ms).queued, 140ms) << "no longer than the wall clock went on";

    reading = std::nullopt;
    EXPECT_FALSE(wait.now(250ms).known);
    reading = ThreadWaits{.queued = {{2, 90ms}}};
    EXPECT_FALSE(wait.now(300ms).known) << "an interval with a gap in its count is not known either";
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
    // Two threads on one processor: each waits while the other runs. What a thread waited is read while it lives.
    const int processor = someProcessorOfOurs();
    std::atomic<bool> stop = false;
    std::thread first(spinOn, processor, std::cref(stop));
    std::thread second(spinOn, processor, std::cref(stop));
    std::this_thread::sleep_for(300ms);
    const auto spun = wait.now(wall());
    stop = true;
    first.join();
    second.join();
    EXPECT_TRUE(spun.known);
    EXPECT_GE(spun.queued - before.queued, 50ms);

    std::thread sleeper([] { std::this_thread::sleep_for(300ms); });
    sleeper.join();
    EXPECT_LT(wait.now(wall()).queued - spun.queued, 150ms) << "sleeping is not waiting for a processor";
}
