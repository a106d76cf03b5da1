// Threads of this process that spin side by side on one processor pinned for them, and so keep each other queued for
// it: a busy machine made to order, whose queueing the kernel counts for each of them.
#pragma once

#include "hostview/processor_times/processor_times.h"

#include <atomic>
#include <chrono>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <unistd.h>
#include <vector>

class ProcessorCrowd {
public:
    using Queued = std::vector<std::chrono::microseconds>;

    explicit ProcessorCrowd(int threads)
        : m_threadIds(threads)
    {
        const int processor = someProcessorOfOurs();
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this, processor, i] {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(processor, &one);
                if (pthread_setaffinity_np(pthread_self(), sizeof(one), &one) != 0)
                    m_unpinned = true;
                m_threadIds[i] = gettid();
                ++m_started;
                while (!m_done) {}
            });
        // Until every thread spins where it was put, the crowd is smaller than it says.
        while (m_started < threads)
            std::this_thread::yield();
    }
    ~ProcessorCrowd()
    {
        m_done = true;
        for (auto& thread : m_threads)
            thread.join();
    }
    ProcessorCrowd(const ProcessorCrowd&) = delete;
    ProcessorCrowd& operator=(const ProcessorCrowd&) = delete;

    // False when a thread could not be kept to the one processor: it then keeps no other queued.
    bool pinned() const { return !m_unpinned; }

    // Each thread's time queued for a processor so far, as the kernel counts it: a wait is added once it has ended.
    // None where the kernel keeps no count.
    Queued queued() const
    {
        const auto times = readProcessTimes(getpid()).value_or(QHash<qint64, ProcessorTimes>());
        Queued each;
        for (const auto id : m_threadIds)
            each.push_back(std::chrono::duration_cast<std::chrono::microseconds>(times.value(id).queued));
        return each;
    }
    // The longest that any one thread was counted queued from `since` to `until`.
    static std::chrono::microseconds longest(const Queued& since, const Queued& until)
    {
        auto longest = std::chrono::microseconds(0);
        for (std::size_t i = 0; i < since.size() && i < until.size(); ++i)
            longest = std::max(longest, until[i] - since[i]);
        return longest;
    }

private:
    // Test programs run side by side, each with its crowd: one processor for each, as far as there are processors, so
    // that one program's crowd does not queue behind another's.
    static int someProcessorOfOurs()
    {
        cpu_set_t ours;
        CPU_ZERO(&ours);
        sched_getaffinity(0, sizeof(ours), &ours);
        std::vector<int> processors;
        for (int processor = 0; processor < CPU_SETSIZE; ++processor)
            if (CPU_ISSET(processor, &ours))
                processors.push_back(processor);
        return processors.empty() ? 0 : processors[getpid() % processors.size()];
    }

    std::vector<pid_t> m_threadIds;
    std::atomic<int> m_started = 0;
    std::atomic<bool> m_unpinned = false;
    std::atomic<bool> m_done = false;
    std::vector<std::thread> m_threads;
};
