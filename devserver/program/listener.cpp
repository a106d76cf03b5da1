#include "devserver/program/listener.h"

#include <QFile>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace devserver {
namespace {

// The most connections that the system holds unaccepted for a listener: a crowd that connects at once waits there a
// moment rather than have its connections dropped and tried again seconds later.
int systemListenBacklog()
{
    QFile most("/proc/sys/net/core/somaxconn");
    bool isNumber = false;
    const int read = most.open(QFile::ReadOnly) ? most.readAll().trimmed().toInt(&isNumber) : 0;
    return isNumber && read > 0 ? read : SOMAXCONN;
}

[[noreturn]] void cannotListen(quint16 port)
{
    throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + std::strerror(errno));
}

} // namespace

OwnedDescriptor::~OwnedDescriptor()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

Listener::Listener(quint16 port)
    : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    if (m_socket.get() < 0)
        cannotListen(port);
    // A port that a server left a moment ago, whose connections still linger, may be had again.
    const int reuse = 1;
    ::setsockopt(m_socket.get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (::bind(m_socket.get(), reinterpret_cast<const sockaddr*>(&address), length) != 0
        || ::listen(m_socket.get(), systemListenBacklog()) != 0
        || ::getsockname(m_socket.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        cannotListen(port);
    m_port = ntohs(address.sin_port);
}

Listener::Taken Listener::take()
{
    for (;;) {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const int descriptor =
            ::accept4(m_socket.get(), reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor >= 0) {
            return Accepted{.descriptor = OwnedDescriptor(descriptor),
                            .peer = QHostAddress(ntohl(peer.sin_addr.s_addr)),
                            .peerPort = ntohs(peer.sin_port)};
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return NoneWaiting{};
        // A connection that ended or failed while it waited; the next may be sound.
        if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO || errno == ENETDOWN || errno == ENETUNREACH
            || errno == EHOSTDOWN || errno == EHOSTUNREACH || errno == ENONET || errno == ENOPROTOOPT
            || errno == EOPNOTSUPP)
            continue;
        return OutOfRoom{};
    }
}

} // namespace devserver
