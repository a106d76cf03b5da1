#include "driver/wall_clock.h"
#include "support/processor_crowd.h"

#include <gmock/gmock.h>

#include <thread>
#include <unistd.h>

namespace {

// How long the deadline took to pass, looked at as a driver looks.
std::chrono::milliseconds untilPassed(const Deadline& deadline)
{
    const auto start = std::chrono::steady_clock::now();
    while (!deadline.passed())
        std::this_thread::sleep_for(10ms);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

} // namespace

TEST(Deadline, OfAProgramLeavesOutWhatTheMachineKeptItQueuedButStaysBounded)
{
    constexpr auto span = 300ms;
    EXPECT_LT(untilPassed(Deadline(span)), 2 * span) << "on the wall clock";
    const ProcessorCrowd crowd(3);
    // Each of three threads on one processor is queued for two thirds of the time.
    const auto waited = untilPassed(Deadline(span, getpid()));
    EXPECT_GE(waited, 2 * span);
    EXPECT_LT(waited, Deadline::patience * span + 500ms);
    EXPECT_THAT(Deadline(span, getpid()).words().toStdString(), testing::HasSubstr("queued for a processor"));
}
