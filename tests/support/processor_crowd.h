// Threads of this process that spin side by side on one processor pinned for them, and so keep each other queued for
// it: a busy machine made to order, whose queueing the kernel counts for each of them.
#pragma once

#include <atomic>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <vector>

class ProcessorCrowd {
public:
    explicit ProcessorCrowd(int threads)
    {
        const int processor = someProcessorOfOurs();
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this, processor] {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(processor, &one);
                pthread_setaffinity_np(pthread_self(), sizeof(one), &one);
                while (!m_done) {}
            });
    }
    ~ProcessorCrowd()
    {
        m_done = true;
        for (auto& thread : m_threads)
            thread.join();
    }
    ProcessorCrowd(const ProcessorCrowd&) = delete;
    ProcessorCrowd& operator=(const ProcessorCrowd&) = delete;

private:
    static int someProcessorOfOurs()
    {
        cpu_set_t ours;
        sched_getaffinity(0, sizeof(ours), &ours);
        for (int processor = 0; processor < CPU_SETSIZE; ++processor)
            if (CPU_ISSET(processor, &ours))
                return processor;
        return 0;
    }

    std::atomic<bool> m_done = false;
    std::vector<std::thread> m_threads;
};
