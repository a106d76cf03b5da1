// A registered callback, which is withdrawn when its subscription goes.
#pragma once

#include <memory>

class [[nodiscard]] Subscription {
public:
    Subscription() = default;

    // The publisher keeps only a weak reference to `callback`.
    explicit Subscription(std::shared_ptr<void> callback)
        : m_callback(std::move(callback))
    {
    }

    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept = default;

    bool isActive() const { return m_callback != nullptr; }
    void cancel() { m_callback.reset(); }

private:
    std::shared_ptr<void> m_callback;
};
