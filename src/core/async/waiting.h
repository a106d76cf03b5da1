// The ways a coroutine waits.
#pragma once

#include "core/async/completer.h"

Task<> sleepFor(Milliseconds span);
Task<> nextTurn();

// Lets every task finish, then fails with the first failure among them, if any.
Task<> whenAll(std::vector<Task<>> tasks);

// Logs a failure of the task instead of passing it on; a cancellation is dropped too.
Task<> guarded(Task<> task);

// What is known of a Task<T> that may not have finished: its value or nothing, and for Task<> whether it finished.
template <class T>
using Maybe = std::conditional_t<std::is_void_v<T>, bool, std::optional<detail::TaskValue<T>>>;

namespace detail {

template <class T>
Task<> forward(Task<T> task, Completer<Maybe<T>> outcome)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            outcome.complete(true);
        } else {
            outcome.complete(Maybe<T>(std::in_place, co_await task));
        }
    } catch (...) {
        outcome.fail(std::current_exception());
    }
}

} // namespace detail

// Stops waiting after `limit`; the task itself runs on.
template <class T>
Task<Maybe<T>> withTimeout(Task<T> task, Milliseconds limit)
{
    const Completer<Maybe<T>> outcome;
    const auto deadline = Clock::schedule(limit, [outcome] { outcome.complete(); });
    detail::forward(std::move(task), outcome);
    co_return co_await outcome.task();
}

// Lets concurrent callers share one run of an operation.
template <class T = void>
class SingleFlight {
public:
    bool isRunning() const { return m_task && !m_task->isDone(); }

    // The running task, or a new one from `start`. That must not be a capturing coroutine lambda: it is not kept.
    template <class Start>
    Task<T> run(Start start)
    {
        if (!isRunning())
            m_task = start();
        return *m_task;
    }

    // The next caller starts afresh, even while the current run goes on.
    void forget() { m_task.reset(); }

private:
    std::optional<Task<T>> m_task;
};
