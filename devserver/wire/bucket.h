// How often one socket, seat, player or phone, or everyone together, may do something: a few times at once and then
// once in each period, as a bucket that refills. Every budget of tries and messages in the server is one of these.
#pragma once

#include "core/async/clock.h"

#include <QString>

#include <map>

namespace devserver {

// What a bucket holds, and how often it gains one back.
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

// A bucket for each of many keys (players, phones), all of one budget. A key's bucket is kept only until it is full.
class Buckets {
public:
    explicit Buckets(Budget budget)
        : m_budget(budget)
    {
    }

    bool hasRoom(const QString& key) const;
    void spend(const QString& key);

private:
    void forgetTheFull();

    Budget m_budget;
    std::map<QString, Bucket> m_buckets;
    std::size_t m_keptAtLastSweep = 0;
};

} // namespace devserver
