#include "devserver/wire/realtime.h"

#include "devserver/accounts/account.h"
#include "devserver/server.h"
#include "devserver/wire/envelope.h"
#include "devserver/wire/http_api.h"
#include "devserver/wire/refusal.h"
#include "devserver/wire/values.h"

#include <QUrlQuery>
#include <QUuid>

namespace devserver {
namespace {

enum SocketError { badInput = 3, matchNotFound = 4, joinRejected = 5 };

Account& accountOf(Server& server, const HttpRequest& upgrade)
{
    const auto token = QUrlQuery(upgrade.url).queryItemValue("token").toUtf8();
    return accountOfToken(server, token.isEmpty() ? bearerTokenOf(upgrade) : token);
}

bool isMatchId(const QString& id)
{
    return id.contains('.') && !QUuid::fromString(id.section('.', 0, 0)).isNull();
}

void push(const SocketPeer& peer, QJsonObject message, const QString& cid = {})
{
    if (!cid.isEmpty())
        message["cid"] = cid;
    peer.send(encodeJson(message));
}

void pushError(const SocketPeer& peer, SocketError code, const QString& message, const QString& cid)
{
    push(peer, {{"error", QJsonObject{{"code", code}, {"message", message}}}}, cid);
}

} // namespace

Realtime::Realtime(Server& server)
    : m_server(server)
    , m_joinOrder(server.options().seed)
{
}

std::optional<HttpResponse> Realtime::objectionToUpgrade(const HttpRequest& upgrade) const
{
    if (upgrade.url.path() != "/ws")
        return HttpResponse{.status = 404, .body = "Not Found\n"};
    if (const auto format = QUrlQuery(upgrade.url).queryItemValue("format"); !format.isEmpty() && format != "json")
        return HttpResponse{.status = 400, .body = "Invalid format parameter\n"};
    try {
        accountOf(m_server, upgrade);
        return std::nullopt;
    } catch (const Refusal&) {
        return HttpResponse{.status = 401, .body = "Missing or invalid token\n"};
    }
}

SocketId Realtime::open(const HttpRequest& upgrade, SocketPeer peer)
{
    const auto& account = accountOf(m_server, upgrade);
    ++m_lastId;
    m_sockets[m_lastId] = {
        .id = m_lastId,
        .userId = account.id,
        .presence = {{"user_id", account.id}, {"session_id", newUuid(m_server.random())}, {"username", account.handle}},
        .peer = std::move(peer)};
    m_socketsOfUser[account.id].push_back(m_lastId);
    return m_lastId;
}

const std::vector<SocketId>& Realtime::socketsOf(const QString& userId) const
{
    static const std::vector<SocketId> none;
    const auto found = m_socketsOfUser.find(userId);
    return found == m_socketsOfUser.end() ? none : found->second;
}

QString Realtime::userOf(SocketId id) const
{
    const auto socket = m_sockets.find(id);
    return socket == m_sockets.end() ? QString() : socket->second.userId;
}

void Realtime::close(SocketId id)
{
    if (const auto socket = m_sockets.find(id); socket != m_sockets.end()) {
        socket->second.peer.close(SocketPeer::Closing::plain);
        closed(id);
    }
}

void Realtime::receive(SocketId id, const QByteArray& text)
{
    const auto socket = m_sockets.find(id);
    if (socket == m_sockets.end())
        return;
    const bool isTooLong = text.size() > longestMessage;
    if (const auto envelope = isTooLong ? std::nullopt : Envelope::parse(text)) {
        dispatch(socket->second, *envelope);
        m_server.commit();
        return;
    }
    socket->second.peer.close(isTooLong ? SocketPeer::Closing::messageTooLong : SocketPeer::Closing::plain);
    closed(id);
}

void Realtime::closed(SocketId id)
{
    const auto socket = m_sockets.find(id);
    if (socket == m_sockets.end())
        return;
    for (const auto matchIds = socket->second.matchIds; const auto& matchId : matchIds)
        leave(socket->second, matchId);
    const auto userId = socket->second.userId;
    m_sockets.erase(socket);
    auto& ofUser = m_socketsOfUser[userId];
    std::erase(ofUser, id);
    if (ofUser.empty())
        m_socketsOfUser.erase(userId);
    m_server.commit();
}

void Realtime::dispatch(Socket& socket, const Envelope& envelope)
{
    using Kind = Envelope::Kind;
    if (envelope.kind == Kind::ping)
        return push(socket.peer, {{"pong", QJsonObject()}}, envelope.cid);
    if (envelope.kind == Kind::pong)
        return;
    if (envelope.kind == Kind::join && !envelope.matchId)
        return pushError(socket.peer, badInput, "No match ID or token found", envelope.cid);
    if (!isMatchId(envelope.matchId.value_or("")))
        return pushError(socket.peer, badInput, "Invalid match ID", envelope.kind == Kind::data ? "" : envelope.cid);

    if (envelope.kind == Kind::join) {
        join(socket, envelope);
    } else if (envelope.kind == Kind::leave) {
        leave(socket, *envelope.matchId);
        push(socket.peer, {}, envelope.cid);
    } else {
        forward(socket, envelope);
    }
}

void Realtime::join(Socket& socket, const Envelope& envelope)
{
    const auto& matchId = *envelope.matchId;
    const auto match = m_matches.find(matchId);
    if (match == m_matches.end())
        return pushError(socket.peer, matchNotFound, "Match not found", envelope.cid);
    if (const auto objection = match->second->objectionToJoining(socket.userId))
        return pushError(socket.peer, joinRejected, *objection, envelope.cid);

    const bool isNew = !socket.matchIds.contains(matchId);
    if (isNew) {
        const auto refuse = [&] { pushError(socket.peer, joinRejected, "join_rate_limited", envelope.cid); };
        if (!m_joins.take({matchId, socket.userId}, refuse))
            return;
    }

    QJsonObject reply{{"match_id", matchId}, {"authoritative", true}, {"label", "hokm"}, {"self", socket.presence}};
    QJsonArray presences;
    for (const auto* present : socketsIn(matchId))
        presences.append(present->presence);
    if (!presences.isEmpty()) {
        reply["presences"] = presences;
        reply["size"] = presences.size();
    }
    // On the game server what the match sends on a join races the reply, and either may come first.
    const bool replyFirst = m_joinOrder.bounded(2) == 0;
    if (replyFirst)
        push(socket.peer, {{"match", reply}}, envelope.cid);
    if (isNew) {
        // The others see no change when the player was there already, on another socket.
        const bool wasThere = hasJoined(matchId, socket.userId);
        socket.matchIds.append(matchId);
        m_members[matchId].insert(socket.id);
        match->second->onJoined(socket.userId);
        if (!wasThere)
            announce(matchId, "joins", socket);
    }
    if (!replyFirst)
        push(socket.peer, {{"match", reply}}, envelope.cid);
}

void Realtime::leave(Socket& socket, const QString& matchId)
{
    if (!socket.matchIds.removeOne(matchId))
        return;
    if (const auto members = m_members.find(matchId); members != m_members.end()) {
        members->second.erase(socket.id);
        if (members->second.empty())
            m_members.erase(members);
    }
    if (hasJoined(matchId, socket.userId))
        return;
    announce(matchId, "leaves", socket);
    m_matches.at(matchId)->onLeft(socket.userId);
}

void Realtime::forward(const Socket& socket, const Envelope& envelope)
{
    if (!socket.matchIds.contains(*envelope.matchId))
        return;
    tryRead(Json::parse(envelope.data).value_or(Json()), [&](const Json& body) {
        m_matches.at(*envelope.matchId)->onMessage(socket.userId, envelope.opcode, body);
        return true;
    });
}

void Realtime::announce(const QString& matchId, const char* change, const Socket& socket)
{
    const QJsonObject event{{"match_id", matchId}, {change, QJsonArray{socket.presence}}};
    for (const auto* present : socketsIn(matchId))
        push(present->peer, {{"match_presence_event", event}});
}

std::vector<const Realtime::Socket*> Realtime::socketsIn(const QString& matchId) const
{
    std::vector<const Socket*> present;
    if (const auto members = m_members.find(matchId); members != m_members.end()) {
        for (const auto id : members->second)
            present.push_back(&m_sockets.at(id));
    }
    return present;
}

void Realtime::host(const QString& matchId, MatchHandler& handler)
{
    m_matches[matchId] = &handler;
}

void Realtime::unhost(const QString& matchId)
{
    m_matches.erase(matchId);
    if (const auto members = m_members.extract(matchId)) {
        for (const auto id : members.mapped())
            m_sockets.at(id).matchIds.removeOne(matchId);
    }
}

bool Realtime::hasJoined(const QString& matchId, const QString& userId) const
{
    return std::ranges::count(socketsIn(matchId), userId, &Socket::userId) > 0;
}

void Realtime::send(const QString& matchId, const QString& userId, int opcode, const QJsonObject& body)
{
    const QJsonObject data{{"match_id", matchId},
                           {"op_code", QString::number(opcode)},
                           {"data", QString(encodeJson(body).toBase64())},
                           {"reliable", true}};
    for (const auto* present : socketsIn(matchId)) {
        if (present->userId == userId)
            push(present->peer, {{"match_data", data}});
    }
}

void Realtime::notify(const QString& userId, int code, const QString& subject)
{
    const QJsonObject notification{{"id", newUuid(m_server.random())},
                                   {"subject", subject},
                                   {"content", "{}"},
                                   {"code", code},
                                   {"sender_id", QUuid().toString(QUuid::WithoutBraces)},
                                   {"create_time", isoTime(Clock::now())}};
    for (const auto id : socketsOf(userId))
        push(m_sockets.at(id).peer, {{"notifications", QJsonObject{{"notifications", QJsonArray{notification}}}}});
}

} // namespace devserver
