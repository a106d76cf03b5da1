/*
 * Checks the reading of the kernel's schedstat figures, first on fixed texts and then on the
 * running process itself.
 */
#include "hostview/processor_times/processor_times.h"

#include <gmock/gmock.h>

#include <unistd.h>

using namespace std::chrono_literals;

TEST(ProcessorTimes, ParsesTheRunningAndTheQueuedFiguresOfASchedstat)
{
    // The first figure is the time spent running, the second the time queued, and the third is not
    // kept. A text without two leading numbers gives no result at all, not a partial one.
    const struct {
        const char* text;
        std::optional<std::chrono::nanoseconds> running;
        std::chrono::nanoseconds queued{};
    } cases[] = {
        {"18446744 2500000000 31\n", 18446744ns, 2500000000ns},
        {"  7   3 1", 7ns, 3ns},
        {"", std::nullopt},
        {"123\n", std::nullopt},
        {"123 queued 4", std::nullopt},
        {"running 5 4", std::nullopt},
    };
    for (const auto& [text, running, queued] : cases) {
        SCOPED_TRACE(text);
        const auto times = parseSchedstat(text);
        // Stops this test on a mismatch, so `running` holds a value wherever it is dereferenced
        // below.
        ASSERT_EQ(times.has_value(), running.has_value());
        if (times) {
            EXPECT_EQ(times->running, *running);
            EXPECT_EQ(times->queued, queued);
        }
    }
}

TEST(ProcessorTimes, ReadsTheCallingThreadAmongTheThreadsOfItsProcess)
{
    const auto own = readThreadTimes();
    ASSERT_TRUE(own) << "the kernel keeps no schedstat";
    EXPECT_GT(own->running, 0ns);
    // Must come after the thread's own reading: the running time only grows, so the later figure
    // cannot be smaller.
    const auto process = readProcessTimes(getpid());
    ASSERT_TRUE(process);
    ASSERT_TRUE(process->contains(gettid()));
    EXPECT_GE(process->value(gettid()).running, own->running) << "read later, of the same thread";
    EXPECT_FALSE(readProcessTimes(0)) << "no such process";
}
