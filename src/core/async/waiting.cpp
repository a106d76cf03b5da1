/*
 * Builds waits out of completers, the clock and other tasks.
 */
#include "core/async/waiting.h"

Task<> sleepFor(Milliseconds span)
{
    const Completer<> woken;
    // Held across the suspension, because losing the subscription would withdraw the wake-up.
    const auto alarm = Clock::schedule(span, [woken] { woken.complete(); });
    co_await woken.task();
}

Task<> nextTurn()
{
    const Completer<> turn;
    // Completing only posts the finish, so the caller still waits for a later turn.
    turn.complete();
    return turn.task();
}

Task<> whenAll(std::vector<Task<>> tasks)
{
    std::exception_ptr firstFailure;
    for (const auto& task : tasks) {
        try {
            // The tasks are already running, so awaiting them in turn does not run them one after
            // another.
            co_await task;
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

Task<> guarded(Task<> task)
{
    try {
        co_await task;
    } catch (...) {
        logUncaught(std::current_exception());
    }
}
