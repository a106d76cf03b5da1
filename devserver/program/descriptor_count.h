// The front's one count of the descriptors that its peers hold, against the process's limit less the reserve: each TCP
// connection until its descriptor is closed, the sockets and the connections still closing among them, and each file
// that a reply streams. The listener, the state file and the process's own few are left to the reserve.
#pragma once

#include <QtGlobal>

#include <optional>
#include <utility>

namespace devserver {

class DescriptorCount {
public:
    // One descriptor, counted for as long as it is held.
    class Held {
    public:
        Held(Held&& other) noexcept
            : m_count(std::exchange(other.m_count, nullptr))
        {
        }
        Held& operator=(Held&& other) noexcept
        {
            std::swap(m_count, other.m_count);
            return *this;
        }
        ~Held()
        {
            if (m_count)
                --*m_count;
        }

    private:
        friend class DescriptorCount;
        explicit Held(qsizetype& count)
            : m_count(&count)
        {
            ++count;
        }

        qsizetype* m_count;
    };

    explicit DescriptorCount(qsizetype most)
        : m_most(most)
    {
    }

    // None once the count has reached the limit.
    std::optional<Held> take() { return m_held < m_most ? std::optional(Held(m_held)) : std::nullopt; }
    // Past the limit, for a newcomer that is only told there is no room.
    Held takeFromReserve() { return Held(m_held); }

private:
    const qsizetype m_most;
    qsizetype m_held = 0;
};

} // namespace devserver
