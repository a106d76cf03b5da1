/*
 * Plays the server end of a match socket, so that a test decides what arrives and when. What the
 * controller sends comes through Wire::send to receive, which records match messages by opcode and
 * answers a join or a request for a view. Everything going back passes through deliver, which
 * posts it to the clock, so a pushed message takes effect only once the test lets time pass. SetUp
 * must run before start, since it installs the transport and builds the controller.
 */
#include "services/match/scripted_match.h"

#include "services/match/link/link_watch.h"
#include "services/match/link/match_ending.h"

struct ScriptedMatch::Wire final : WebSocketTransport, WebSocketConnection {
    ScriptedMatch& match;

    explicit Wire(ScriptedMatch& script)
        : match(script)
    {
    }

    std::unique_ptr<WebSocketConnection> open(const QUrl&, WebSocketHandlers handlers) override
    {
        // A reconnect replaces the handlers, so deliver talks to the socket opened last.
        match.m_client = std::move(handlers);
        // Posted rather than called, because the caller does not hold the returned connection yet.
        Clock::post(match.m_client.opened);
        return std::make_unique<Wire>(match);
    }

    void send(const QByteArray& message) override { match.receive(jsonOf(message)); }
};

QJsonObject ScriptedView::toJson() const
{
    QJsonArray hand;
    for (int rank = 0; rank < cards; ++rank)
        hand << PlayingCard{CardSuit::spades, CardRank(rank)}.toJson();
    QJsonArray plays;
    for (const auto& play : trick)
        plays << QJsonObject{{"seat", int(play.seat)}, {"card", play.card.toJson()}};
    QJsonArray players;
    for (int seat = 0; seat < 4; ++seat)
        players << QJsonObject{{"seat", seat}, {"user_id", QString::number(seat)}, {"display_name", "Player"}};

    // Seat 0 is missing from hand_counts because its cards are in your_hand.
    QJsonObject state{{"phase", phase},
                      {"hakem_seat", hakem},
                      {"turn_seat", turn},
                      {"players", players},
                      {"hand_counts", QJsonObject{{"1", cards}, {"2", cards}, {"3", cards}}},
                      {"current_trick", plays},
                      {"team_tricks", QJsonArray{tricks[0], tricks[1]}},
                      {"team_scores", QJsonArray{scores[0], scores[1]}}};
    // With 9 cards and tricks {2, 2} the trump is sent; with 5 cards and no trick won the key is
    // left out.
    if (cards > 5 || tricks != TeamCounts{})
        state["trump"] = "hearts";
    // Runs last, so that more can override a key set above as well as add one.
    for (const auto& key : more.keys())
        state[key] = more[key];
    return {{"your_hand", hand}, {"state", state}, {"balances", QJsonObject{{"as", 1}}}};
}

void ScriptedMatch::SetUp()
{
    SignedInTest::SetUp();
    WebSocket::setTransport(std::make_shared<Wire>(*this));
    server.answerRpc("active_match_status", {{"active", true}, {"available", true}});

    controller.emplace(HokmGameSession{.level = GameplayLevel::builtIn(GameplayLevelId::beginner),
                                       .matchedSlots = {{}},
                                       .nakamaMatchId = "match"},
                       MatchOptions{.exitIfRosterBlank = true});
    watch(controller->link().connectionLost(), [this] { ++losses; });
    watch(controller->ending().unavailable(), [this](TableClosure closure) { unavailable << closure; });
}

void ScriptedMatch::start(const ScriptedView& first)
{
    // Must precede startMatch, because receive leaves a request for a view unanswered while
    // current is empty.
    current = first;
    await(controller->startMatch());
}

void ScriptedMatch::push(int opcode, const QJsonObject& body)
{
    deliver({{"match_data",
              QJsonObject{{"match_id", "match"},
                          {"op_code", QString::number(opcode)},
                          {"data", QString(encodeJson(body).toBase64())}}}});
}

void ScriptedMatch::show(const ScriptedView& view)
{
    current = view;
    push(MatchOpcode::playerView, view.toJson());
    pass(0ms);
}

void ScriptedMatch::dropSocket()
{
    // The handlers are taken out before closed runs, so a reconnect made inside that callback
    // keeps the new ones it stores.
    std::exchange(m_client, {}).closed();
    pass(0ms);
}

std::vector<QJsonObject> ScriptedMatch::sent(int opcode) const
{
    std::vector<QJsonObject> bodies;
    for (const auto& [code, body] : m_sent) {
        if (code == opcode)
            bodies.push_back(body);
    }
    return bodies;
}

void ScriptedMatch::receive(const Json& envelope)
{
    if (const auto message = envelope["match_data_send"]; message.isObject()) {
        // Going through a variant reads the opcode whether it came as a number or as text.
        const int opcode = message["op_code"].raw().toVariant().toInt();
        m_sent.emplace_back(opcode, jsonOf(QByteArray::fromBase64(message["data"].text().toLatin1())));
        if (opcode == MatchOpcode::requestView && current)
            push(MatchOpcode::playerView, current->toJson());
    } else if (acceptsJoins) {
        // Anything that is not a match message is answered as a join, with its cid echoed to pair
        // the two.
        deliver({{"cid", envelope["cid"].raw()}, {"match", QJsonObject{{"match_id", "match"}}}});
    }
}

void ScriptedMatch::deliver(const QJsonObject& envelope)
{
    Clock::post([this, envelope] {
        // Tested when the task runs, since the socket may have dropped after the message was
        // posted.
        if (m_client.received)
            m_client.received(encodeJson(envelope));
    });
}
