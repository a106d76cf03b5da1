/*
 * Runs one connection from handshake to destruction. Requests get a numeric id, sent as cid, and
 * wait in m_requests until a reply with that cid, the deadline or the destructor completes them.
 * Frames written before the handshake ends are queued and flushed in order by onOpened. Match data
 * and notifications carry no request and go to the listeners.
 */
#include "services/backend/nakama_socket.h"

#include "core/logging/app_logger.h"
#include "services/backend/backend_config.h"

#include <QUrlQuery>

namespace {

constexpr auto handshakeTimeout = 10s;

// The socket shares the host of the HTTP interface; only the scheme changes, to wss with TLS and
// to ws without. The token travels in the query.
QUrl socketUrl(const QString& token)
{
    const auto& config = BackendConfig::current();
    QUrl url(config.nakamaBaseUrl() + "/ws");
    url.setScheme(config.useTls ? "wss" : "ws");
    url.setQuery(QUrlQuery{{"token", token}, {"lang", "en"}, {"status", "false"}, {"format", "json"}});
    return url;
}

MatchData readMatchData(const Json& message)
{
    return {
        .matchId = message["match_id"].text(),
        // The server writes 64-bit numbers as strings.
        .opCode = message["op_code"].raw().toVariant().toInt(),
        .data = QByteArray::fromBase64(message["data"].text().toLatin1()),
    };
}

// Every match of the game is run by the server, which sends its data without a presence. Data with one was relayed
// from another client, and must not pass for the server's word.
bool isFromAClient(const Json& message)
{
    if (message["presence"].isMissing())
        return false;
    AppLogger::warn("match data from a client dropped",
                    {.matchId = message["match_id"].raw().toString(), .component = "NakamaWS"},
                    message["presence"]["user_id"].raw().toString());
    return true;
}

} // namespace

// A handshake that takes longer than 10 s is reported through the same closed listener as a lost
// connection, so the owner has one case to handle.
NakamaSocket::NakamaSocket(const QString& token, Listeners listeners)
    : m_listeners(listeners)
{
    m_handshakeDeadline.start(handshakeTimeout, listeners.closed);
    m_connection = WebSocket::open(
        socketUrl(token),
        {
            .opened = [this] { onOpened(); },
            .received = [this](const QByteArray& text) { onReceived(Json::parse(text).value_or(Json())); },
            .closed = listeners.closed,
        });
}

// Completes what is still waiting, since callers suspended in joinMatch or leaveMatch would
// otherwise never resume.
NakamaSocket::~NakamaSocket()
{
    for (const auto& [id, request] : m_requests)
        request.reply.complete(ServerError{.message = "the socket closed"});
}

Task<ServerResult<Json>> NakamaSocket::joinMatch(const QString& matchId, Milliseconds timeout)
{
    return request({{"match_join", QJsonObject{{"match_id", matchId}}}}, timeout);
}

Task<ServerResult<Json>> NakamaSocket::leaveMatch(const QString& matchId, Milliseconds timeout)
{
    return request({{"match_leave", QJsonObject{{"match_id", matchId}}}}, timeout);
}

// Carries no cid, so no reply is matched to it and a failure goes unnoticed here.
void NakamaSocket::sendMatchData(const QString& matchId, int opCode, const QByteArray& data)
{
    send({{"match_data_send",
           QJsonObject{
               {"match_id", matchId}, {"op_code", QString::number(opCode)}, {"data", QString(data.toBase64())}}}});
}

// The entry and its task exist before the frame is sent, so an answer always finds them. After the
// wait no member is touched, because the destructor may be what completed the reply.
Task<ServerResult<Json>> NakamaSocket::request(QJsonObject envelope, Milliseconds timeout)
{
    const auto id = QString::number(++m_lastRequestId);
    auto& pending = m_requests[id];
    pending.deadline = Clock::schedule(timeout, [this, id] { answer(id, ServerError{.message = "no reply in time"}); });
    const auto reply = pending.reply.task();
    envelope["cid"] = id;
    send(envelope);
    co_return *co_await reply;
}

// Takes the entry out before completing it, so a request is answered once. A reply that comes
// after the deadline finds no entry and is dropped.
void NakamaSocket::answer(const QString& id, ServerResult<Json> reply)
{
    if (const auto pending = m_requests.extract(id))
        pending.mapped().reply.complete(std::move(reply));
}

void NakamaSocket::send(const QJsonObject& envelope)
{
    if (m_open)
        m_connection->send(encodeJson(envelope));
    else
        m_unsent << encodeJson(envelope);
}

void NakamaSocket::onOpened()
{
    m_open = true;
    m_handshakeDeadline.stop();
    for (const auto& frame : std::exchange(m_unsent, {}))
        m_connection->send(frame);
}

void NakamaSocket::onReceived(const Json& envelope)
{
    // An error object becomes a failed result; otherwise the whole envelope is the reply, not just
    // the part that belongs to the request.
    if (const auto id = envelope["cid"].ifType<QString>()) {
        if (const auto error = envelope["error"]; error.isObject())
            answer(*id,
                   ServerError::refused(0, error["code"].ifType<int>().value_or(0), error["message"].raw().toString()));
        else
            answer(*id, envelope);
    }
    if (envelope["match_data"].isObject() && !isFromAClient(envelope["match_data"])) {
        // The posted call holds a copy of the message and a plain function pointer, but not this
        // socket. It therefore still runs if the socket is destroyed before its turn.
        if (const auto message = tryRead(envelope["match_data"], readMatchData))
            Clock::post(std::bind_front(m_listeners.matchData, *message));
    }
    for (const auto& entry : envelope["notifications"]["notifications"].objects())
        Clock::post(std::bind_front(m_listeners.notification, ServerNotification{entry["code"].raw().toInt()}));
}
