// A task that is finished by a call instead of by a coroutine.
#pragma once

#include "core/async/clock.h"
#include "core/async/task.h"

// Copies share one task. Waiters resume on a later turn of the event loop, never inside complete(). When the last copy
// goes without completing, they are cancelled, so no coroutine stays suspended for good.
template <class T = void>
class Completer {
public:
    Task<T> task() const { return Task<T>(m_source->state); }
    bool isCompleted() const { return m_source->completed; }

    // Only the first call counts.
    void complete(detail::TaskValue<T> value = {}) const
    {
        if (m_source->completed)
            return;
        m_source->state->value = std::move(value);
        m_source->release();
    }

    void fail(std::exception_ptr error) const { m_source->fail(std::move(error)); }

private:
    struct Source {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        bool completed = false;

        ~Source() { fail(std::make_exception_ptr(TaskCancelled())); }

        void fail(std::exception_ptr error)
        {
            if (completed)
                return;
            state->fail(std::move(error));
            release();
        }

        void release()
        {
            completed = true;
            Clock::post([state = state] { state->finish(); });
        }
    };

    std::shared_ptr<Source> m_source = std::make_shared<Source>();
};
