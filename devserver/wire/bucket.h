// How often one socket, seat, player or phone, or everyone together, may do something: a few times at once and then
// once in each period, as a bucket that refills. Every budget of tries and messages in the server is one of these.
#pragma once

#include "core/async/clock.h"

#include <concepts>
#include <map>

namespace devserver {

// What a bucket holds, and how often it gains one back. "N in a window" is the burst N and the period window / N: N a
// window in the long run, but N at once after a rest and one each period after them, so up to 2N - 1 in that window.
struct Budget {
    int burst;
    Milliseconds period;
};

class Bucket {
public:
    enum class Verdict {
        allowed,
        // Told once, so that refusals cannot flood a socket in place of what they refuse.
        refused,
        refusedAgain,
    };

    explicit Bucket(Budget budget)
        : m_budget(budget)
    {
    }

    bool hasRoom() const { return m_next - Clock::elapsed() <= (m_budget.burst - 1) * m_budget.period; }
    // Whether it has refilled to the brim, when it may as well be forgotten.
    bool isFull() const { return m_next <= Clock::elapsed(); }
    // Spends one, room or none: a caller that counts only failures has acted already.
    void spend() { m_next = std::max(m_next, Clock::elapsed()) + m_budget.period; }

    // Spends one if there is room.
    Verdict take()
    {
        if (!hasRoom())
            return std::exchange(m_told, true) ? Verdict::refusedAgain : Verdict::refused;
        spend();
        m_told = false;
        return Verdict::allowed;
    }

private:
    Budget m_budget;
    // When the bucket will have room for one more, had it none; it is full once this has passed.
    Milliseconds m_next{};
    bool m_told = false;
};

// A bucket for each of many keys (seats, players, phones, a player at a match), all of one budget. A key's bucket is
// kept only until it is full, since a full one and none are alike.
template <typename Key>
class Buckets {
public:
    using Verdict = Bucket::Verdict;

    explicit Buckets(Budget budget)
        : m_budget(budget)
    {
    }

    bool hasRoom(const Key& key) const
    {
        const auto found = m_buckets.find(key);
        return found == m_buckets.end() || found->second.hasRoom();
    }

    void spend(const Key& key)
    {
        m_buckets.try_emplace(key, m_budget).first->second.spend();
        forgetTheFullNowAndThen();
    }

    // Spends one of the key's if there is room.
    Verdict take(const Key& key)
    {
        const auto verdict = m_buckets.try_emplace(key, m_budget).first->second.take();
        forgetTheFullNowAndThen();
        return verdict;
    }

    // Spends one of the key's if there is room, and says whether it did. Past the budget the refusal is told once, by
    // `tell`, and then kept back until the key's bucket has room again: a flood is answered by one refusal, not by one
    // for each message, which could weigh more than the flood.
    bool take(const Key& key, const std::invocable auto& tell)
    {
        const auto verdict = take(key);
        if (verdict == Verdict::refused)
            tell();
        return verdict == Verdict::allowed;
    }

private:
    // Now and then, so that a crowd of keys that tried once is not kept for ever, nor walked on every try. A bucket
    // just spent is not full, so the key just seen stays.
    void forgetTheFullNowAndThen()
    {
        if (m_buckets.size() <= 2 * m_keptAtLastSweep + 64)
            return;
        std::erase_if(m_buckets, [](const auto& entry) { return entry.second.isFull(); });
        m_keptAtLastSweep = m_buckets.size();
    }

    Budget m_budget;
    std::map<Key, Bucket> m_buckets;
    std::size_t m_keptAtLastSweep = 0;
};

} // namespace devserver
