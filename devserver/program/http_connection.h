// One HTTP connection: reads its requests in the order they came, however their bytes arrive, answers each before the
// next is read, and holds its peer to the front's deadlines and to taking its replies.
#pragma once

#include "devserver/program/descriptor_count.h"
#include "devserver/program/front_limits.h"
#include "devserver/wire/request_framing.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTimer>

namespace devserver {

class Server;

// Each call a moment later than the last, in the order in which every connection was last heard from.
quint64 nextHeard();

class HttpConnection final : public QObject {
public:
    // When the front took the connection: a newcomer's grace runs from then, and it was last heard from then.
    struct Arrival {
        QElapsedTimer since;
        quint64 heard = 0;
    };

    // What the connection asks of the front that accepted it.
    struct FrontCalls {
        // Told when bytes have come, so that the front gives the connection a turn to read them, a few connections a
        // turn and one address after another.
        std::function<void()> readable;
        // Takes over a connection whose peer asks for a socket, with the head of that request unread again.
        std::function<void()> upgrade;
        // A descriptor of the front's count for a file to stream, counted before the file is opened, which may close
        // another connection to free one; none when there is no room for one.
        std::function<std::optional<DescriptorCount::Held>()> takeFileDescriptor;
        // Told each time the connection is heard from or changes its phase, so that the front ranks it again.
        std::function<void()> moved;
    };

    // Lives as long as the TCP connection, or until it is upgraded.
    HttpConnection(QTcpSocket& transport, Server& server, const FrontLimits& limits, FrontCalls front, Arrival arrival);

    // Grows with each read and reply on any connection, so that the one heard from longest ago has the least.
    quint64 lastHeard() const { return m_lastHeard; }
    // Once its last reply is under way, or its refusal.
    bool isEnding() const { return m_phase == Phase::ending; }
    // Whether its first request is yet to be read, within the grace for newcomers of its start.
    bool isNewcomer() const
    {
        return m_phase == Phase::firstHead && !m_arrived.hasExpired(m_limits.newcomerGrace.count());
    }
    // Reads what has come, in the connection's turn.
    void read() { readRequests(); }
    // Its peer was heard from: bytes came from it, or it took a reply.
    void hear();
    // Answers a request that the connection cannot go on from, or a newcomer that cannot be served, and closes it.
    // `moreHeaders` are whole lines, each with its end.
    void refuse(const HttpResponse& refusal, QByteArrayView contentType, QByteArrayView moreHeaders = {});

private:
    enum class Phase { firstHead, idle, head, body, replying, ending };

    void readRequests();
    void answer(const FramedRequest& framed);
    void upgrade(const FramedRequest& framed);
    // `moreHeaders` are whole lines, each with its end.
    void reply(int status, QByteArrayView contentType, qint64 length, bool closesAfter,
               QByteArrayView moreHeaders = {});
    void lingerThenClose();
    void streamFile();
    // Sets the phase from what the connection is doing, and its deadline when the phase changes.
    void setPhaseAndDeadline();
    void setPhase(Phase phase);
    void end();

    QTcpSocket& m_transport;
    Server& m_server;
    const FrontLimits& m_limits;
    FrontCalls m_front;
    RequestFraming m_framing;
    // Of a reply that goes a piece at a time, as the peer takes them.
    std::unique_ptr<QFile> m_file;
    std::optional<DescriptorCount::Held> m_fileDescriptor;
    QTimer m_deadline;
    Phase m_phase = Phase::firstHead;
    bool m_closesAfterReply = false;
    quint64 m_lastHeard = 0;
    // On the real clock, as the deadlines of the connection are.
    QElapsedTimer m_arrived;
};

} // namespace devserver
