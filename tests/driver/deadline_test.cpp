#include "driver/wall_clock.h"

#include <gmock/gmock.h>

#include <atomic>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// How long the deadline took to pass, looked at as a driver looks.
std::chrono::milliseconds untilPassed(const Deadline& deadline)
{
    const auto start = std::chrono::steady_clock::now();
    while (!deadline.passed())
        std::this_thread::sleep_for(10ms);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

// Threads of this process that spin on one processor side by side, and so keep each other queued for it.
class Crowd {
public:
    Crowd()
    {
        cpu_set_t ours;
        sched_getaffinity(0, sizeof(ours), &ours);
        int processor = 0;
        while (!CPU_ISSET(processor, &ours))
            ++processor;
        for (int i = 0; i < 3; ++i)
            m_threads.emplace_back([this, processor] {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(processor, &one);
                pthread_setaffinity_np(pthread_self(), sizeof(one), &one);
                while (!m_done) {}
            });
    }
    ~Crowd()
    {
        m_done = true;
        for (auto& thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_done = false;
    std::vector<std::thread> m_threads;
};

} // namespace

TEST(Deadline, OfAProgramLeavesOutWhatTheMachineKeptItQueuedButStaysBounded)
{
    constexpr auto span = 300ms;
    EXPECT_LT(untilPassed(Deadline(span)), 2 * span) << "on the wall clock";
    const Crowd crowd;
    // Each of three threads on one processor is queued for two thirds of the time.
    const auto waited = untilPassed(Deadline(span, getpid()));
    EXPECT_GE(waited, 2 * span);
    EXPECT_LT(waited, Deadline::patience * span + 500ms);
    EXPECT_THAT(Deadline(span, getpid()).words().toStdString(), testing::HasSubstr("queued for a processor"));
}
