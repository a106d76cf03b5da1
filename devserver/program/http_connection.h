// One HTTP connection: reads its requests in the order they came, however their bytes arrive, answers each before the
// next is read, and holds its peer to the front's deadlines and to taking its replies.
#pragma once

#include "devserver/program/front_limits.h"
#include "devserver/wire/request_framing.h"

#include <QFile>
#include <QTcpSocket>
#include <QTimer>

namespace devserver {

class Server;

class HttpConnection final : public QObject {
public:
    // Takes over a connection whose peer asks for a socket, with the head of that request unread again.
    using Upgrade = std::function<void(QTcpSocket&)>;

    // Lives as long as the connection, or until it is upgraded.
    HttpConnection(QTcpSocket& socket, Server& server, const FrontLimits& limits, Upgrade upgrade);

    // Grows with each read and reply on any connection, so that the one heard from longest ago has the least.
    quint64 lastHeard() const { return m_lastHeard; }

private:
    enum class Phase { firstHead, idle, head, body, replying, ending };

    void readRequests();
    void answer(const FramedRequest& framed);
    void upgrade(const FramedRequest& framed);
    // `moreHeaders` are whole lines, each with its end.
    void reply(int status, QByteArrayView contentType, qint64 length, bool closesAfter,
               QByteArrayView moreHeaders = {});
    // Answers a request that the connection cannot go on from, and closes it.
    void refuse(const HttpResponse& refusal, QByteArrayView contentType, QByteArrayView moreHeaders = {});
    void lingerThenClose();
    void streamFile();
    void keepDeadline();
    void end();

    QTcpSocket& m_socket;
    Server& m_server;
    const FrontLimits& m_limits;
    Upgrade m_upgrade;
    RequestFraming m_framing;
    // Of a reply that goes a piece at a time, as the peer takes them.
    std::unique_ptr<QFile> m_file;
    QTimer m_deadline;
    Phase m_phase = Phase::firstHead;
    bool m_closesAfterReply = false;
    quint64 m_lastHeard = 0;
};

} // namespace devserver
