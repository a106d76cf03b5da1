#include "load_player.h"

#include "core/async/waiting.h"

#include <QRandomGenerator>
#include <QUrlQuery>

namespace {

// The opcodes of a match, both ways.
enum Opcode { playCard = 1, nameTrump = 2, dealShown = 7, view = 10, refusal = 11, ended = 12, lobby = 13 };

constexpr auto answerDeadline = 10s;
// A match sends something every few seconds, a view or the lobby; a longer silence is a table that has stalled.
constexpr auto longestMatchSilence = 30s;
// The client refreshes its session a while before the server's minute is up.
constexpr auto sessionRefreshAge = 40s;
// A player whose round failed tries again, but not at once, as the client does not.
constexpr auto pauseAfterFailure = 2s;
// A player's requests follow one another at least this far apart, as a client's screens ask for what they show. One
// answered later than that makes those behind it late, and their waits hold it.
constexpr auto requestSpacing = 50ms;
const QString level = "beginner";
constexpr auto deviceSignIn = "/v2/account/authenticate/device";

QString httpKind(const QByteArray& method, const QByteArray& path, const HttpAnswer& answer)
{
    const auto route = method + ' ' + path;
    switch (answer.failure) {
    case HttpAnswer::Failure::none:
        return QString("HTTP %1 on %2").arg(answer.status).arg(route);
    case HttpAnswer::Failure::closed:
        return "HTTP connection closed before the answer to " + route;
    case HttpAnswer::Failure::timedOut:
        return "HTTP time-out on " + route;
    case HttpAnswer::Failure::unreadable:
        return "HTTP answer unreadable on " + route;
    }
    return {};
}

} // namespace

LoadPlayer::LoadPlayer(const LoadTarget& target, LoadFigures& figures, int number)
    : m_target(target)
    , m_figures(figures)
    , m_deviceId(QString("load-%1-%2").arg(target.runName).arg(number))
    , m_http(target.port)
    , m_schedule(requestSpacing)
{
}

Task<LoadPlayer::SignUp> LoadPlayer::signUp(Milliseconds due)
{
    const auto answer =
        co_await m_http.send({.method = "POST", .path = deviceSignIn, .authorization = basic(), .body = deviceOnly()});
    if (answer.failure == HttpAnswer::Failure::none && answer.status == 429) {
        m_figures.countPacedSignUp();
        co_return SignUp::paced;
    }
    if (!answer.isSuccess()) {
        m_figures.countFailedSignUp();
        m_figures.countError("sign-up: " + httpKind("POST", deviceSignIn, answer));
        co_return SignUp::failed;
    }
    m_figures.timeSignUp(Clock::elapsed() - due);
    co_return SignUp::made;
}

Task<> LoadPlayer::play(Milliseconds delay)
{
    co_await sleepFor(delay);
    m_schedule.restart();
    while (!m_isDropped) {
        if (!co_await playRound()) {
            co_await sleepFor(pauseAfterFailure);
            m_schedule.restart();
        }
    }
}

Task<bool> LoadPlayer::playRound()
{
    co_return co_await visitHome() && co_await openSocket() && co_await playRankedMatch();
}

Task<bool> LoadPlayer::keepSession()
{
    std::optional<Json> answer;
    if (!m_session) {
        answer = co_await request("POST", deviceSignIn, basic(), deviceOnly());
    } else if (Clock::elapsed() - m_session->issuedAt > sessionRefreshAge) {
        answer = co_await request("POST", "/v2/account/session/refresh", basic(),
                                  encodeJson(QJsonObject{{"token", QString(m_session->refreshToken)}}));
    } else {
        co_return true;
    }
    if (!answer)
        co_return false;
    const auto token = (*answer)["token"].text();
    if (token.isEmpty()) {
        m_figures.countError("a session without a token");
        co_return false;
    }
    m_session = Session{.token = token.toUtf8(),
                        .refreshToken = (*answer)["refresh_token"].text().toUtf8(),
                        .issuedAt = Clock::elapsed()};
    co_return true;
}

Task<bool> LoadPlayer::visitHome()
{
    co_return co_await keepSession() && co_await request("GET", "/v2/account", bearer(), {})
        && co_await rpc("player_sync") && co_await rpc("wallet_sync") && co_await rpc("gameplay_levels")
        && co_await rpc("presence_stats");
}

Task<bool> LoadPlayer::openSocket()
{
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        co_return true;
    m_socketDue = co_await m_schedule.next();
    m_socket = std::make_unique<QWebSocket>();
    auto* socket = m_socket.get();
    m_socketOpened.emplace();
    QObject::connect(socket, &QWebSocket::connected, [this] {
        if (const auto opened = std::exchange(m_socketOpened, std::nullopt))
            opened->complete(true);
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived, [this](const QString& text) { receive(text); });
    QObject::connect(socket, &QWebSocket::disconnected, [this] { socketGone("socket closed by the server"); });
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [this, socket] {
        if (socket->error() != QAbstractSocket::RemoteHostClosedError)
            socketGone("socket error: " + socket->errorString());
    });
    QUrl url(QString("ws://127.0.0.1:%1/ws").arg(m_target.port));
    url.setQuery(QUrlQuery{{"token", m_session->token}, {"format", "json"}});
    socket->open(url);
    const auto opened = m_socketOpened->task();
    const auto connected = co_await withTimeout(opened, answerDeadline);
    // A handshake that fails is an error, counted where it fails; one that timed out or lost its connection waited all
    // that while, and is timed as one that succeeded.
    m_figures.time(LoadFigures::Wait::socket, m_socketDue, Clock::elapsed() - m_socketDue);
    if (!connected) {
        m_figures.countError("socket handshake time-out");
        m_socketOpened.reset();
        m_socket.reset();
    }
    co_return connected.value_or(false);
}

Task<bool> LoadPlayer::playRankedMatch()
{
    const auto queued = co_await rpc("matchmaking_queue", {{"level_id", level}});
    if (!queued)
        co_return false;
    if ((*queued)["status"].text() != "matched") {
        m_figures.countError("queue: " + (*queued)["status"].text() + ' ' + (*queued)["message"].text());
        co_return false;
    }
    m_matchId = (*queued)["match_id"].text();
    m_answeredView.clear();
    // Listening before joining, since the match may speak before the reply to the join comes.
    m_matchOver.emplace();
    watchMatchSilence();
    const auto over = m_matchOver->task();
    const auto joined = co_await ask("match_join", {{"match_id", m_matchId}});
    if (!joined || !(*joined)["match"].isObject()) {
        if (joined)
            m_figures.countError("join answered without a match");
        endMatch(false);
        co_return false;
    }
    const bool finished = co_await over;
    if (!finished)
        co_return false;
    m_figures.countMatch();
    // What follows is due from the match's end, which the server's pace of play set.
    m_schedule.restart();
    co_return co_await ask("match_leave", {{"match_id", m_matchId}}) && co_await rpc("wallet_sync");
}

void LoadPlayer::drop(Drop how)
{
    m_isDropped = true;
    endOwnedWork();
    m_matchSilence.stop();
    m_moveDeadline.stop();
    m_http.abort();
    if (!m_socket)
        return;
    m_socket->disconnect();
    if (how == Drop::withCloseFrame)
        m_socket->close();
    else
        m_socket->abort();
}

void LoadPlayer::countInFlight() const
{
    const auto now = Clock::elapsed();
    if (m_requestDue)
        m_figures.timeInFlight(LoadFigures::Wait::http, *m_requestDue, now - *m_requestDue);
    if (m_socketOpened)
        m_figures.timeInFlight(LoadFigures::Wait::socket, m_socketDue, now - m_socketDue);
    for (const auto& [cid, awaited] : m_awaited)
        m_figures.timeInFlight(LoadFigures::Wait::socket, awaited.due, now - awaited.due);
    // The requests that came due behind the one still awaited, which the player would have sent had its answer come:
    // offered, and waiting as long as it was due, of the kind of the one they wait behind.
    const bool waitsForHttp = m_requestDue.has_value();
    if (waitsForHttp || m_socketOpened || !m_awaited.empty()) {
        for (const auto due : m_schedule.dueBy(now)) {
            if (waitsForHttp)
                m_figures.countDueRequest();
            m_figures.timeInFlight(waitsForHttp ? LoadFigures::Wait::http : LoadFigures::Wait::socket, due, now - due);
        }
    }
    if (m_awaitedMove)
        m_figures.timeInFlight(m_awaitedMove->kind, m_awaitedMove->due, now - m_awaitedMove->due);
}

Task<std::optional<Json>> LoadPlayer::request(QByteArray method, QByteArray path, QByteArray authorization,
                                              QByteArray body)
{
    const auto due = co_await m_schedule.next();
    m_figures.countDueRequest();
    m_requestDue = due;
    const auto answer = co_await m_http.send(
        {.method = method, .path = path, .authorization = std::move(authorization), .body = std::move(body)});
    m_requestDue.reset();
    const bool isLost =
        answer.failure == HttpAnswer::Failure::closed || answer.failure == HttpAnswer::Failure::timedOut;
    if (answer.failure == HttpAnswer::Failure::none)
        m_figures.countAnsweredRequest();
    // An error answer did no work worth timing; a lost or timed-out request waited all that while.
    if (answer.isSuccess() || isLost)
        m_figures.time(LoadFigures::Wait::http, due, Clock::elapsed() - due);
    if (!answer.isSuccess()) {
        m_figures.countError(httpKind(method, path, answer));
        co_return std::nullopt;
    }
    auto json = Json::parse(answer.body);
    if (!json)
        m_figures.countError("unreadable JSON from " + method + ' ' + path);
    co_return json;
}

Task<std::optional<Json>> LoadPlayer::rpc(QString id, QJsonObject payload)
{
    if (!co_await keepSession())
        co_return std::nullopt;
    payload["device_id"] = m_deviceId;
    const auto answer =
        co_await request("POST", "/v2/rpc/" + id.toUtf8(), bearer(), encodeJson(QString(encodeJson(payload))));
    if (!answer)
        co_return std::nullopt;
    auto result = Json::parse((*answer)["payload"].text().toUtf8());
    if (!result || !result->isObject()) {
        m_figures.countError("unreadable payload from " + id);
        co_return std::nullopt;
    }
    co_return result;
}

Task<std::optional<Json>> LoadPlayer::ask(QString key, QJsonObject message)
{
    const auto due = co_await m_schedule.next();
    const auto cid = QString::number(++m_nextCid);
    const auto answer = m_awaited.emplace(cid, Awaited{.due = due}).first->second.answer.task();
    sendEnvelope({{"cid", cid}, {key, message}});
    const auto reply = co_await withTimeout(answer, answerDeadline);
    m_awaited.erase(cid);
    const auto waited = Clock::elapsed() - due;
    if (!reply) {
        m_figures.countError("socket time-out on " + key);
        m_figures.time(LoadFigures::Wait::socket, due, waited);
        co_return std::nullopt;
    }
    if (reply->isAbsent()) { // The socket went first, which is counted already; this waited all that while.
        m_figures.time(LoadFigures::Wait::socket, due, waited);
        co_return std::nullopt;
    }
    if ((*reply)["error"].isObject()) {
        m_figures.countError(key + " refused: " + (*reply)["error"]["message"].text());
        co_return std::nullopt;
    }
    m_figures.time(LoadFigures::Wait::socket, due, waited);
    co_return reply;
}

void LoadPlayer::sendEnvelope(const QJsonObject& envelope)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return m_figures.countError("a message with no socket open");
    m_figures.countMessage();
    m_socket->sendTextMessage(QString::fromUtf8(encodeJson(envelope)));
}

void LoadPlayer::sendMove(int opcode, const QJsonObject& body)
{
    sendEnvelope({{"match_data_send",
                   QJsonObject{{"match_id", m_matchId},
                               {"op_code", QString::number(opcode)},
                               {"data", QString(encodeJson(body).toBase64())}}}});
}

void LoadPlayer::receive(const QString& text)
{
    try {
        const auto envelope = Json::parse(text.toUtf8()).value_or(Json());
        if (const auto data = envelope["match_data"]; data.isObject()) {
            if (data["match_id"].text() == m_matchId)
                takeMatchMessage(data["op_code"].text().toInt(),
                                 Json::parse(QByteArray::fromBase64(data["data"].text().toUtf8())).value_or(Json()));
        } else if (const auto cid = envelope["cid"].text(); m_awaited.contains(cid)) {
            m_awaited.at(cid).answer.complete(envelope);
        } else if (envelope["error"].isObject()) {
            m_figures.countError("socket error envelope: " + envelope["error"]["message"].text());
        }
    } catch (const JsonError&) {
        m_figures.countError("unreadable socket message");
    }
}

void LoadPlayer::takeMatchMessage(int opcode, const Json& body)
{
    if (!m_matchOver)
        return;
    watchMatchSilence();
    if (opcode == view)
        act(body);
    else if (opcode == ended)
        endMatch(true);
    else if (opcode == refusal)
        refuseMove(body["error"].text());
}

// Names a trump when it is the player's to name, shows the deal, and plays a legal card when its turn comes.
void LoadPlayer::act(const Json& view)
{
    seeMove(view);
    const auto state = view["state"];
    const auto phase = state["phase"].text();
    const auto hand = view["your_hand"].items();
    const auto seen = phase.toUtf8() + encodeJson(view["your_hand"].raw());
    const bool isOwnTurn = state["turn_seat"].raw() == view["your_seat"].raw();
    const bool wantsMove = phase == "second_deal" || (isOwnTurn && (phase == "trump_choice" || phase == "playing"));
    if (!wantsMove || hand.empty() || seen == m_answeredView)
        return;
    m_answeredView = seen;
    // Not timed: the view that follows it waits for every player at the table to have seen the deal.
    if (phase == "second_deal")
        return sendMove(dealShown);
    if (phase == "trump_choice")
        return makeMove(LoadFigures::Wait::trump, nameTrump, {{"suit", hand.front()["suit"].text()}});
    const auto trick = state["current_trick"].items();
    const auto follows = std::ranges::find_if(hand, [&](const Json& card) {
        return trick.empty() || card["suit"].raw() == trick.front()["card"]["suit"].raw();
    });
    makeMove(LoadFigures::Wait::card, playCard,
             (follows == hand.end() ? hand.front() : *follows).required<QJsonObject>());
}

void LoadPlayer::makeMove(LoadFigures::Wait kind, int opcode, const QJsonObject& body)
{
    // Due when the view that asked for it came, which is now.
    m_awaitedMove = Move{.kind = kind, .due = Clock::elapsed(), .card = body};
    m_moveDeadline.start(answerDeadline, [this] {
        m_figures.countError("no view held a move within 10 s");
        timeMove();
    });
    sendMove(opcode, body);
}

void LoadPlayer::seeMove(const Json& view)
{
    if (!m_awaitedMove)
        return;
    const auto hand = view["your_hand"].items();
    const bool holdsIt = m_awaitedMove->kind == LoadFigures::Wait::trump
        ? !view["state"]["trump"].isMissing()
        : std::ranges::none_of(hand, [&](const Json& card) { return card.raw() == QJsonValue(m_awaitedMove->card); });
    if (holdsIt)
        timeMove();
}

void LoadPlayer::timeMove()
{
    m_moveDeadline.stop();
    if (const auto move = std::exchange(m_awaitedMove, std::nullopt))
        m_figures.time(move->kind, move->due, Clock::elapsed() - move->due);
}

void LoadPlayer::refuseMove(const QString& why)
{
    m_figures.countError("move refused: " + why);
    m_moveDeadline.stop();
    m_awaitedMove.reset();
}

void LoadPlayer::socketGone(const QString& why)
{
    if (!m_socket || m_isDropped)
        return;
    m_figures.countError(why);
    // Deleted later, since its own signal is running; heard from no more, since a new socket may come before.
    m_socket->disconnect();
    m_socket.release()->deleteLater();
    for (const auto& [cid, awaited] : m_awaited)
        awaited.answer.complete(Json());
    if (const auto opened = std::exchange(m_socketOpened, std::nullopt))
        opened->complete(false);
    endMatch(false);
}

void LoadPlayer::watchMatchSilence()
{
    m_matchSilence.start(longestMatchSilence, [this] {
        m_figures.countError("match silent for 30 s");
        endMatch(false);
    });
}

void LoadPlayer::endMatch(bool finished)
{
    m_matchSilence.stop();
    // The end holds a move still awaited; a match lost with the socket has made it wait all that while.
    timeMove();
    if (const auto over = std::exchange(m_matchOver, std::nullopt))
        over->complete(finished);
}
