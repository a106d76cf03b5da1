// Connections that wait for their turn at something that costs the server, taken one address after another and each
// address's in the order they came, so that a crowd from one address does not keep another's waiting behind it.
#pragma once

#include <QHash>
#include <QHostAddress>

#include <deque>
#include <optional>

namespace devserver {

template <class Key>
class AddressTurns {
public:
    void push(const QHostAddress& address, Key key)
    {
        auto& queue = m_queues[address];
        if (queue.empty())
            m_order.push_back(address);
        queue.push_back(key);
    }

    // The next in turn for which `isStillWaiting` holds; those for which it does not are passed over and dropped.
    template <class Predicate>
    std::optional<Key> next(Predicate isStillWaiting)
    {
        while (!m_order.empty()) {
            const auto address = m_order.front();
            m_order.pop_front();
            const auto found = m_queues.find(address);
            auto& queue = *found;
            while (!queue.empty() && !isStillWaiting(queue.front()))
                queue.pop_front();
            if (queue.empty()) {
                m_queues.erase(found);
                continue;
            }
            const auto key = queue.front();
            queue.pop_front();
            if (queue.empty())
                m_queues.erase(found);
            else
                m_order.push_back(address);
            return key;
        }
        return std::nullopt;
    }

    bool isEmpty() const { return m_order.empty(); }

private:
    QHash<QHostAddress, std::deque<Key>> m_queues;
    // Each address with a queue once, in the order of their turns.
    std::deque<QHostAddress> m_order;
};

} // namespace devserver
