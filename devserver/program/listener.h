// The server's listening socket on a loopback port, with as deep a backlog as the system allows, and the connections
// that wait in that backlog taken off it one at a time with their peer's address.
#pragma once

#include <QHostAddress>

#include <variant>

namespace devserver {

// A descriptor that is closed as it goes, unless it was handed on.
class OwnedDescriptor {
public:
    OwnedDescriptor() = default;
    explicit OwnedDescriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    OwnedDescriptor(OwnedDescriptor&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1))
    {
    }
    OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept
    {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~OwnedDescriptor();

    int get() const { return m_descriptor; }
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor = -1;
};

class Listener {
public:
    struct Accepted {
        OwnedDescriptor descriptor;
        QHostAddress peer;
        quint16 peerPort = 0;
    };
    // Nothing waits in the backlog now.
    struct NoneWaiting {};
    // The system has no descriptor or memory for another connection: it waits where it is until some may be free.
    struct OutOfRoom {};
    using Taken = std::variant<Accepted, NoneWaiting, OutOfRoom>;

    // Port 0 takes any free one. Throws std::runtime_error with the system's reason when it cannot be had.
    explicit Listener(quint16 port);

    int descriptor() const { return m_socket.get(); }
    quint16 port() const { return m_port; }
    Taken take();

private:
    OwnedDescriptor m_socket;
    quint16 m_port = 0;
};

} // namespace devserver
