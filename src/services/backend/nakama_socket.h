// One realtime connection to the game server, speaking its JSON envelopes.
#pragma once

#include "core/async/completer.h"
#include "core/async/timer.h"
#include "core/net/web_socket.h"
#include "services/backend/server_result.h"
#include "services/backend/socket_messages.h"

// It can be used at once: what is sent before the handshake has ended waits for it.
class NakamaSocket {
public:
    // Each is called on a turn of its own, so it may destroy the socket.
    struct Listeners {
        void (*matchData)(const MatchData&);
        void (*notification)(const ServerNotification&);
        void (*closed)();
    };

    NakamaSocket(const QString& token, Listeners listeners);
    ~NakamaSocket();

    Task<ServerResult<Json>> joinMatch(const QString& matchId, Milliseconds timeout);
    Task<ServerResult<Json>> leaveMatch(const QString& matchId, Milliseconds timeout);
    void sendMatchData(const QString& matchId, int opCode, const QByteArray& data);

private:
    struct Request {
        Completer<std::optional<ServerResult<Json>>> reply;
        Subscription deadline;
    };

    Task<ServerResult<Json>> request(QJsonObject envelope, Milliseconds timeout);
    void answer(const QString& id, ServerResult<Json> reply);
    void send(const QJsonObject& envelope);
    void onOpened();
    void onReceived(const Json& envelope);

    Listeners m_listeners;
    bool m_open = false;
    QByteArrayList m_unsent;
    int m_lastRequestId = 0;
    std::map<QString, Request> m_requests;
    Timer m_handshakeDeadline;
    std::unique_ptr<WebSocketConnection> m_connection;
};
