// A value whose changes can be listened to.
#pragma once

#include "core/async/event.h"

#include <concepts>

template <std::equality_comparable T>
class Observable {
public:
    Observable() = default;

    explicit Observable(T initial)
        : m_value(std::move(initial))
    {
    }

    const T& value() const { return m_value; }

    // Listeners are told only when the value differs.
    void set(T value)
    {
        if (value == m_value)
            return;
        m_value = std::move(value);
        m_changed.notify(m_value);
    }

    // The listener takes the new value, or nothing.
    template <class Listener>
    Subscription subscribe(Listener listener) const
    {
        if constexpr (std::invocable<Listener&, const T&>)
            return m_changed.subscribe(std::move(listener));
        else
            return m_changed.subscribe([listener = std::move(listener)](const T&) mutable { listener(); });
    }

private:
    T m_value{};
    Event<T> m_changed;
};
