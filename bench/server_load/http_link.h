// One kept-alive HTTP/1.1 connection to the server on loopback, as a client keeps one: a request at a time, each
// answered or failed within its time-out. It opens again by itself when the server has closed it.
#pragma once

#include "core/async/completer.h"
#include "core/async/timer.h"

#include <QMap>
#include <QTcpSocket>

struct HttpAnswer {
    enum class Failure { none, closed, timedOut, unreadable };

    Failure failure = Failure::none;
    int status = 0;
    QByteArray body;

    bool isSuccess() const { return failure == Failure::none && status >= 200 && status < 300; }
};

struct HttpCall {
    QByteArray method = "GET";
    QByteArray path;
    QByteArray authorization;
    QByteArray body;
};

class HttpLink {
public:
    explicit HttpLink(quint16 port);
    HttpLink(const HttpLink&) = delete;
    HttpLink& operator=(const HttpLink&) = delete;

    // Not to be called while another request waits.
    Task<HttpAnswer> send(HttpCall call);
    void abort() { m_socket.abort(); }

private:
    void readAnswer();
    void finish(HttpAnswer answer);

    const quint16 m_port;
    QTcpSocket m_socket;
    QByteArray m_received;
    std::optional<Completer<HttpAnswer>> m_answer;
    Timer m_deadline;
    Milliseconds m_lastUse{};
};
