#include "driver/driver_error.h"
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
    for (const auto& [what, threads, unjudged] : cases) {
        const ProcessorCrowd crowd(threads);
        const Deadline deadline(span, getpid());
        untilPassed(deadline);
        EXPECT_EQ(deadline.unjudged(), unjudged) << what;
    }
    EXPECT_FALSE([&] {
        const Deadline wall(span);
        untilPassed(wall);
        return wall.unjudged();
    }()) << "a bound of the wall clock alone";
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
