#include "driver/driver_error.h"
#include "driver/wall_clock.h"
#include "support/processor_crowd.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// How long the deadline took to pass from `start`, looked at as a driver looks; `look` runs at each look.
std::chrono::milliseconds untilPassed(const Deadline& deadline, const std::function<void()>& look = {},
                                      std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now())
{
    while (!deadline.passed()) {
        if (look)
            look();
        std::this_thread::sleep_for(10ms);
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

// The calling thread's time queued for a processor so far, as the kernel counts it.
std::chrono::microseconds queuedSoFar()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(readThreadTimes().value_or(ProcessorTimes{}).queued);
}

} // namespace

TEST(Deadline, OfAProgramLeavesOutWhatTheMachineKeptItQueuedButStaysBounded)
{
    constexpr auto span = 300ms;
    EXPECT_LT(untilPassed(Deadline(span)), 2 * span) << "on the wall clock";

    const ProcessorCrowd crowd(3);
    if (!crowd.pinned())
        GTEST_SKIP() << "no judgement: the crowd's threads could not be kept to one processor";
    // What the kernel counts of the crowd's queueing over the wait, and the most it added at once between two looks:
    // the deadline, which reads the same counts at other moments, may not have counted that much of it yet.
    const auto first = crowd.queued();
    auto last = first;
    auto mostAtOnce = 0us;
    // Timed from before the deadline is made, as the deadline times itself.
    const auto start = std::chrono::steady_clock::now();
    const auto waited = untilPassed(
        Deadline(span, getpid()),
        [&] {
            const auto now = crowd.queued();
            mostAtOnce = std::max(mostAtOnce, ProcessorCrowd::longest(last, now));
            last = now;
        },
        start);
    const auto queued = ProcessorCrowd::longest(first, crowd.queued());
    const auto leftOut = std::chrono::duration_cast<std::chrono::milliseconds>(queued - 2 * mostAtOnce);
    // Three threads on one processor are queued for two thirds of the time, or more on a busy machine.
    if (leftOut < span / 2)
        GTEST_SKIP() << "no judgement: the crowd was counted queued for only " << queued.count() / 1000 << " ms of "
                     << waited.count() << " ms, up to " << mostAtOnce.count() / 1000 << " ms at once";
    EXPECT_GE(waited, std::min<std::chrono::milliseconds>(Deadline::patience * span, span + leftOut))
        << "the crowd was counted queued for " << queued.count() / 1000 << " ms, up to " << mostAtOnce.count() / 1000
        << " ms at once";
    EXPECT_LT(waited, Deadline::patience * span + 500ms);
    EXPECT_THAT(Deadline(span, getpid()).words().toStdString(), testing::HasSubstr("queued for a processor"));
}

TEST(Deadline, SaysWhenItsBoundEndedAWaitThatTheProgramsOwnTimeHadNotReached)
{
    constexpr auto span = 200ms;
    const struct {
        const char* what;
        int crowd;
        bool unjudged;
    } cases[] = {
        // Its own time passes the span first: it is late, and that is judged.
        {"a program left to run", 0, false},
        // Each of eight threads on one processor is queued for seven eighths of the time: at three spans on the wall
        // clock, well under one of its own.
        {"a program that the machine keeps queued", 8, true},
    };
    std::string notJudged;
    for (const auto& [what, threads, unjudged] : cases) {
        const ProcessorCrowd crowd(threads);
        const auto queuedBefore = queuedSoFar();
        const Deadline deadline(span, getpid());
        const auto waited = untilPassed(deadline);
        // A machine busy enough to keep even the waiting thread queued for most of the wait leaves nothing to judge.
        const auto queued = queuedSoFar() - queuedBefore;
        if (!crowd.pinned() || (!unjudged && 2 * queued > waited)) {
            notJudged += std::string(notJudged.empty() ? "" : "; ") + what + ": the waiting thread counted queued for "
                + std::to_string(queued.count() / 1000) + " ms of " + std::to_string(waited.count()) + " ms"
                + (crowd.pinned() ? "" : ", the crowd's threads not kept to one processor");
            continue;
        }
        EXPECT_EQ(deadline.unjudged(), unjudged) << what;
    }
    EXPECT_FALSE([&] {
        const Deadline wall(span);
        untilPassed(wall);
        return wall.unjudged();
    }()) << "a bound of the wall clock alone";
    if (!notJudged.empty())
        GTEST_SKIP() << "no judgement of " << notJudged;
}

TEST(Deadline, EndsAnOverdueWaitAsAnErrorOnlyWhenTheProgramItselfWasLate)
{
    constexpr auto span = 200ms;
    const struct {
        const char* what;
        int crowd;
        bool error;
    } cases[] = {
        {"a program left to run, and late", 0, true},
        // Queued for seven eighths of the time: the wall clock's bound ends the wait, and it cannot be judged.
        {"a program that the machine keeps queued", 8, false},
    };
    for (const auto& [what, threads, error] : cases) {
        const ProcessorCrowd crowd(threads);
        const Deadline deadline(span, getpid());
        untilPassed(deadline);
        try {
            deadline.overdue("the client", "home was never shown");
            ADD_FAILURE() << what << ": nothing thrown";
        } catch (const DriverError& late) {
            EXPECT_TRUE(error) << what << ": " << late.what();
            EXPECT_THAT(late.what(), testing::StartsWith("home was never shown in ")) << what;
        } catch (const CouldNotJudge& unjudged) {
            EXPECT_FALSE(error) << what << ": " << unjudged.what();
            EXPECT_THAT(unjudged.what(),
                        testing::AllOf(testing::StartsWith("the client waited "),
                                       testing::HasSubstr("s of it queued for a processor")))
                << what;
        }
    }
}
