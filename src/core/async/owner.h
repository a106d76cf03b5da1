// The base of an object whose subscriptions and coroutines end with it.
#pragma once

#include "core/async/subscription.h"

#include <vector>

// A member coroutine of an Owner never resumes on a destroyed object: its pending co_await throws TaskCancelled, which
// unwinds it and whatever awaits it. Its locals are destroyed then, so their destructors must not use the object.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

    // Listens to an Event or an Observable for as long as this object lives.
    template <class Source, class Listener>
    void watch(const Source& source, Listener listener)
    {
        own(source.subscribe(std::move(listener)));
    }

    void own(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }

    // Ends every subscription and running member coroutine now, as destruction would.
    void endOwnedWork()
    {
        m_subscriptions.clear();
        m_lifetime = std::make_shared<bool>();
    }

private:
    std::shared_ptr<const void> m_lifetime = std::make_shared<bool>();
    std::vector<Subscription> m_subscriptions;
};
