/*
 * Plays a second person against the test server by building and reading the wire format itself.
 * Requests go straight into the server's handle(), past the test network, so latency, fates and
 * overrides do not touch them. Match traffic goes over a socket opened by the first join;
 * receive() sorts what comes back into match messages and other envelopes, and can let act()
 * answer a view at once. The constructor must learn the user id before anything else, because
 * control() stamps it on its arguments.
 */
#include "server/test_player.h"

#include "devserver/server.h"
#include "server/test_server.h"
#include "support/test_environment.h"

namespace {

// For replies that must be JSON: unreadable text throws here instead of passing as an empty value.
Json parsed(const QByteArray& text)
{
    return Json::parse(text).value();
}

} // namespace

TestPlayer::TestPlayer(TestServer& server, const QString& name)
    : m_server(server)
    , m_deviceId("device-of-" + name.toUtf8().toHex())
{
    // The token's second dot-separated part is base64url JSON that names the user. The device id
    // is the name in hex, so "Ali" gives "device-of-416c69" on every run.
    m_userId = parsed(QByteArray::fromBase64(token().split('.').at(1), QByteArray::Base64UrlEncoding))["uid"].text();
    control("account", {{"display_name", name}});
    // Past the first match that the client guides, which is played for nothing.
    control("skip_tutorial");
}

QByteArray TestPlayer::token()
{
    // Signs in anew on each call instead of keeping a token, so it also works after a server
    // restart.
    auto& core = m_server.core();
    const auto response =
        core.handle({.method = "POST",
                     .url = QUrl("/v2/account/authenticate/device"),
                     .headers = {{"Authorization", "Basic " + (core.options().clientKey + ':').toUtf8().toBase64()}},
                     .body = encodeJson(QJsonObject{{"id", m_deviceId}})});
    return parsed(response.body)["token"].text().toUtf8();
}

QJsonObject TestPlayer::control(const QString& name, QJsonObject arguments)
{
    arguments["user_id"] = m_userId;
    return m_server.control(name, arguments);
}

HttpResponse TestPlayer::call(const QString& id, QJsonObject payload)
{
    // A test may pass its own device_id to pose as another device.
    if (!payload.contains("device_id"))
        payload["device_id"] = m_deviceId;
    // Encoded twice, since the RPC endpoint takes its payload as a JSON string.
    return m_server.core().handle({.method = "POST",
                                   .url = QUrl("/v2/rpc/" + id),
                                   .headers = {{"Authorization", "Bearer " + token()}},
                                   .body = encodeJson(QString(encodeJson(payload)))});
}

QJsonObject TestPlayer::rpc(const QString& id, const QJsonObject& payload)
{
    const auto response = call(id, payload);
    if (!response.isSuccess())
        throw std::runtime_error(id.toStdString() + " was refused: " + response.body.toStdString());
    // The reply wraps its JSON in a string as well. A payload that is not an object throws.
    return parsed(parsed(response.body)["payload"].text().toUtf8()).required<QJsonObject>();
}

QString TestPlayer::refusalOf(const QString& id, const QJsonObject& payload)
{
    return parsed(call(id, payload).body)["message"].text();
}

qint64 TestPlayer::coins()
{
    return Json(rpc("wallet_sync"))["balances"]["coins"].required<qint64>();
}

QString TestPlayer::join(const QString& matchId)
{
    // This also clears the envelopes, so the reply found below cannot be that of an earlier join.
    startJoining(matchId);
    const auto reply = [&] {
        return std::ranges::find_if(envelopes, [](const QJsonObject& own) { return own["cid"] == "join"; });
    };
    // Up to ten virtual seconds, during which the rest of the test's world moves on too.
    if (!testClock().advanceUntil([&] { return reply() != envelopes.end(); }, 10s))
        return "no reply";
    return Json(*reply())["error"]["message"].text();
}

void TestPlayer::startJoining(const QString& matchId)
{
    m_matchId = matchId;
    const auto request = encodeJson(QJsonObject{{"cid", "join"}, {"match_join", QJsonObject{{"match_id", matchId}}}});
    // A new socket sends the request from its opened handler. When it closes, m_socket is reset,
    // so that the next join opens another.
    if (m_socket) {
        sendEnvelope(request);
    } else {
        m_socket = WebSocket::open(QUrl("ws://server/ws?token=" + token()),
                                   {.opened = [this, request] { sendEnvelope(request); },
                                    .received = [this](const QByteArray& text) { receive(text); },
                                    .closed = [this] { disconnect(); }});
    }
    envelopes.clear();
}

void TestPlayer::send(int opcode, const QJsonObject& body)
{
    // The body travels as base64 of its JSON; receive() undoes the same wrapping.
    const QJsonObject data{
        {"match_id", m_matchId}, {"op_code", opcode}, {"data", QString(encodeJson(body).toBase64())}};
    sendEnvelope(encodeJson(QJsonObject{{"match_data_send", data}}));
}

void TestPlayer::sendEnvelope(const QByteArray& text)
{
    // Without a socket the message is dropped silently.
    if (m_socket)
        m_socket->send(text);
}

Json TestPlayer::latest(int opcode) const
{
    const auto found = std::ranges::find(messages.rbegin(), messages.rend(), opcode, &MatchMessage::opcode);
    return found == messages.rend() ? Json() : Json(found->body);
}

void TestPlayer::receive(const QByteArray& text)
{
    const auto envelope = parsed(text);
    const auto data = envelope["match_data"];
    if (data.isAbsent())
        return envelopes.push_back(envelope.required<QJsonObject>());
    const auto body = parsed(QByteArray::fromBase64(data["data"].text().toUtf8()));
    // Stored before act() runs, with the virtual time of arrival, so tests can measure delays.
    messages.push_back({data["op_code"].text().toInt(), body.required<QJsonObject>(), Clock::elapsed()});
    if (playsByItself && messages.back().opcode == 10)
        act(body);
}

void TestPlayer::act(const Json& view)
{
    const auto state = view["state"];
    const auto phase = state["phase"].text();
    const auto hand = view["your_hand"].items();
    // Comes before the turn check, because this phase is answered whoever's turn it is.
    if (phase == "second_deal")
        return send(7);
    if (state["turn_seat"].raw() != view["your_seat"].raw())
        return;
    // Names the suit of the first card in hand, with no thought of strategy.
    if (phase == "trump_choice") {
        send(2, {{"suit", hand.at(0)["suit"].text()}});
    } else if (phase == "playing") {
        const auto trick = state["current_trick"].items();
        // Picks the first card of the suit that was led. With an empty trick the first card
        // matches, and with none of that suit the first card is played: if hearts lead, a hand of
        // spade, heart, heart plays its second card.
        const auto follows = std::ranges::find_if(hand, [&](const Json& card) {
            return trick.empty() || card["suit"].raw() == trick.front()["card"]["suit"].raw();
        });
        send(1, (follows == hand.end() ? hand.at(0) : *follows).required<QJsonObject>());
    }
}
