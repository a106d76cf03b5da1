// The socket side: who is connected, who has joined which match, and the envelopes that pass between them.
#pragma once

#include "core/data/json.h"
#include "core/net/http.h"
#include "devserver/tables/seat_budgets.h"

#include <QRandomGenerator>

#include <set>

namespace devserver {

class Server;
struct Envelope;

// The game logic behind a match id. A player with several sockets counts once.
class MatchHandler {
public:
    virtual ~MatchHandler() = default;
    // Why the player may not join, if so.
    virtual std::optional<QString> objectionToJoining(const QString& userId) const = 0;
    virtual void onJoined(const QString& userId) = 0;
    virtual void onLeft(const QString& userId) = 0;
    // May throw JsonError, which drops the message.
    virtual void onMessage(const QString& userId, int opcode, const Json& body) = 0;
};

// The way back to a client. Neither function may call the server before it returns.
struct SocketPeer {
    // A frame that breaks the socket's protocol is seen by the front alone.
    enum class Closing { plain, messageTooLong, protocolError };

    std::function<void(const QByteArray&)> send;
    std::function<void(Closing)> close;
};

using SocketId = quint64;

// The game server's limit of a socket message, the whole envelope.
inline constexpr qsizetype longestMessage = 4096;

class Realtime {
public:
    explicit Realtime(Server& server);

    // The answer to an upgrade request that may not open a socket.
    std::optional<HttpResponse> objectionToUpgrade(const HttpRequest& upgrade) const;
    // Only for a request that meets no objection.
    SocketId open(const HttpRequest& upgrade, SocketPeer peer);
    void receive(SocketId id, const QByteArray& text);
    // Closes the socket as a bad message would.
    void close(SocketId id);
    void closed(SocketId id);
    // An account's sockets, the oldest first.
    const std::vector<SocketId>& socketsOf(const QString& userId) const;
    QString userOf(SocketId id) const;

    void host(const QString& matchId, MatchHandler& handler);
    void unhost(const QString& matchId);
    bool hasJoined(const QString& matchId, const QString& userId) const;
    void send(const QString& matchId, const QString& userId, int opcode, const QJsonObject& body);
    void notify(const QString& userId, int code, const QString& subject);
    int onlineCount() const { return static_cast<int>(m_sockets.size()); }

private:
    struct Socket {
        SocketId id;
        QString userId;
        QJsonObject presence;
        SocketPeer peer;
        QStringList matchIds;
    };

    void dispatch(Socket& socket, const Envelope& envelope);
    void join(Socket& socket, const Envelope& envelope);
    void leave(Socket& socket, const QString& matchId);
    void forward(const Socket& socket, const Envelope& envelope);
    void announce(const QString& matchId, const char* change, const Socket& socket);
    std::vector<const Socket*> socketsIn(const QString& matchId) const;

    Server& m_server;
    // Apart from the server's own, so that the cards of a seed do not depend on how often players join.
    QRandomGenerator m_joinOrder;
    std::map<SocketId, Socket> m_sockets;
    // Who is where, so that sending to a match or a player walks only their own sockets.
    std::map<QString, std::set<SocketId>> m_members;
    std::map<QString, std::vector<SocketId>> m_socketsOfUser;
    std::map<QString, MatchHandler*> m_matches;
    // Of each player's joins to each match, and so of the leaves too.
    Buckets<std::pair<QString, QString>> m_joins{SeatBudgets::matchJoins};
    SocketId m_lastId = 0;
};

} // namespace devserver
