// The last resort for an exception that would otherwise reach the event loop.
#pragma once

#include <exception>

void logUncaught(const std::exception_ptr& error) noexcept;

template <class Action>
void runGuarded(const Action& action) noexcept
{
    try {
        action();
    } catch (...) {
        logUncaught(std::current_exception());
    }
}
