// Something that happens, told to whoever subscribed.
#pragma once

#include "core/async/subscription.h"
#include "core/logging/uncaught.h"

#include <functional>
#include <vector>

template <class... Args>
class Event {
public:
    using Listener = std::function<void(const Args&...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Const, so that an owner can hand out a reference that allows listening but not notifying.
    Subscription subscribe(Listener listener) const
    {
        std::erase_if(m_listeners, [](const auto& entry) { return entry.expired(); });
        auto held = std::make_shared<Listener>(std::move(listener));
        m_listeners.push_back(held);
        return Subscription(std::move(held));
    }

    void notify(const Args&... args)
    {
        // A copy, because a listener may subscribe, unsubscribe or destroy this event.
        for (const auto listeners = m_listeners; const auto& entry : listeners) {
            if (const auto listener = entry.lock())
                runGuarded([&] { (*listener)(args...); });
        }
    }

private:
    mutable std::vector<std::weak_ptr<Listener>> m_listeners;
};
