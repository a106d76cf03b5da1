// The result of a coroutine. A task starts at once, runs on whether or not it is kept, and can be copied and awaited by
// any number of callers. A failure that nobody awaits is logged.
#pragma once

#include "core/async/owner.h"
#include "core/logging/uncaught.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

template <class T = void>
class Task;

// Unwinds a coroutine whose Owner is gone. Deliberately not a std::exception, so that error handling lets it pass.
struct TaskCancelled {};

namespace detail {

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    bool isDone() const { return m_done; }
    void addWaiter(std::coroutine_handle<> waiter) { m_waiters.push_back(waiter); }
    void fail(std::exception_ptr error) { m_error = std::move(error); }
    void finish();
    void rethrowFailure();

private:
    std::vector<std::coroutine_handle<>> m_waiters;
    std::exception_ptr m_error;
    bool m_done = false;
    bool m_errorSeen = false;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<TaskValue<T>> value;
};

using OwnerLifetime = std::optional<std::weak_ptr<const void>>;

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    const OwnerLifetime& owner;

    bool await_ready() const { return state->isDone(); }
    void await_suspend(std::coroutine_handle<> waiter) const { state->addWaiter(waiter); }

    T await_resume() const
    {
        if (owner && owner->expired())
            throw TaskCancelled();
        state->rethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return *state->value;
    }
};

// Frees the finished coroutine before its waiters run, so they see its locals already destroyed.
struct TaskFinisher {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const noexcept
    {
        const auto state = std::move(coroutine.promise().state);
        coroutine.destroy();
        state->finish();
    }
};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    OwnerLifetime owner;

    TaskPromiseBase() = default;

    // The compiler passes a member coroutine's object first.
    template <class Self, class... Rest>
        requires std::derived_from<std::remove_cv_t<Self>, Owner>
    TaskPromiseBase(Self& self, Rest&...)
        : owner(self.lifetime())
    {
    }

    Task<T> get_return_object() { return Task<T>(state); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    TaskFinisher final_suspend() const noexcept { return {}; }
    void unhandled_exception() { state->fail(std::current_exception()); }

    template <class U>
    TaskAwaiter<U> await_transform(Task<U> task) const
    {
        return {std::move(task.m_state), owner};
    }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    using TaskPromiseBase<T>::TaskPromiseBase;
    void return_value(T value) { this->state->value = std::move(value); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    using TaskPromiseBase::TaskPromiseBase;
    void return_void() {}
};

} // namespace detail

template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state)
        : m_state(std::move(state))
    {
    }

    bool isDone() const { return m_state->isDone(); }

    // The outcome of a task that is done.
    T result() const { return detail::TaskAwaiter<T>{m_state, std::nullopt}.await_resume(); }

private:
    template <class>
    friend struct detail::TaskPromiseBase;

    std::shared_ptr<detail::TaskState<T>> m_state;
};
