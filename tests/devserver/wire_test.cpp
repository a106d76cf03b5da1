/*
 * Checks what a client sees on the wire: statuses, error bodies, sessions and socket messages.
 * HTTP requests go straight to the core's handler, first with the server key to sign in and then
 * with the token of the session that this gave. Steps within a test build on each other, since one
 * server keeps its accounts, codes and locks until the test ends, even through a restart. Expiry,
 * lock-outs and the delivery of messages follow the test clock, which each test moves itself. Two
 * tests open bare sockets on the realtime part instead, to see the raw order and the cost of
 * sending.
 */
#include "devserver/server.h"
#include "devserver/wire/realtime.h"
#include "server/test_player.h"
#include "server/test_server.h"
#include "support/thread_timer.h"
#include "table_fixture.h"

namespace {

class Wire : public TableFixture {
protected:
    HttpResponse request(const QByteArray& line, const QByteArray& authorization, const QByteArray& body = {})
    {
        // The line is a method and a target with one space between them. The Authorization header
        // is sent even when it is empty, which is how the cases without credentials are made.
        const auto words = line.split(' ');
        return server.core().handle(
            {.method = words[0], .url = QUrl(words[1]), .headers = {{"Authorization", authorization}}, .body = body});
    }

    Json signIn(const QByteArray& kind, const QJsonObject& body)
    {
        // The kind may carry a query, as in "email?create=false". The status is dropped, so a
        // refusal has to be told by its `message`, or by the lack of a token.
        return Json::parse(request("POST /v2/account/authenticate/" + kind, key, encodeJson(body)).body).value();
    }

    Json refresh(const QString& token)
    {
        const auto body = encodeJson(QJsonObject{{"token", token}});
        return Json::parse(request("POST /v2/account/session/refresh", key, body).body).value();
    }

    static QString userOf(const Json& session)
    {
        // The token has three parts joined by dots, and the middle one holds the claims in
        // URL-safe base64. An error answer has no token and ends as an empty string, which the
        // tests use to mean that nobody was signed in.
        const auto claims =
            QByteArray::fromBase64(session["token"].text().section('.', 1, 1).toUtf8(), QByteArray::Base64UrlEncoding);
        return Json::parse(claims).value_or(Json())["uid"].text();
    }

    // Built after the base class, whose server supplies the key. The password after the colon is
    // empty.
    QByteArray key = "Basic " + (server.core().options().clientKey.toUtf8() + ':').toBase64();
};

TEST_F(Wire, RefusesAsTheGameServerDoes)
{
    const QByteArray device = "POST /v2/account/authenticate/device", email = "POST /v2/account/authenticate/email";
    const QByteArray custom = "POST /v2/account/authenticate/custom?create=false", bearer = "Bearer " + ali.token();
    // The address is registered with a capital letter and tried below in lower case with a wrong
    // password. Invalid credentials, and not a new account, shows that both spellings mean one
    // account.
    signIn("email?username=carol", {{"email", "Carol@example.com"}, {"password", "password1"}});
    // Takes the device id that Ali tries to link below, so that the link meets one already in use.
    signIn("device", {{"id", "device-aaaa-0001"}});
    struct Case {
        QByteArray line, authorization, body;
        int status, code;
        QString message;
    };
    // The order of checks shows in these rows: the key is asked for before the body is looked at,
    // and PING is found despite its capitals, so what is refused there is a body that is not a
    // JSON string. An access token sent as a refresh token is refused as well.
    for (const auto& [line, authorization, body, status, code, message] : std::vector<Case>{
             {"GET /v2/nothing", "", "", 404, 5, "Not Found"},
             {"POST /control/vip", key, "{}", 404, 5, "Not Found"},
             {"GET /v2/account/authenticate/device", key, "", 501, 12, "Method Not Allowed"},
             {device, "", "{}", 401, 16, "Server key required"},
             {device, "Basic d3Jvbmc6", "{}", 401, 16, "Server key invalid"},
             {device, key, "{}", 400, 3, "Device ID is required."},
             {device, key, R"({"id":)", 400, 3, "unexpected EOF"},
             {device, key, R"({"id":"short"})", 400, 3, "Device ID invalid, must be 10-128 bytes."},
             {device + "?create=false", key, R"({"id":"device-none-0000"})", 404, 5, "User account not found."},
             {device + "?username=carol", key, R"({"id":"device-none-0000"})", 409, 6, "Username is already in use."},
             {custom, key, R"({"id":"abc"})", 400, 3, "Custom ID invalid, must be 6-128 bytes."},
             {custom, key, R"({"id":"__access_probe__"})", 403, 7, "access_disabled"},
             {custom, key, R"({"id":"smsreq.p.989121234567"})", 404, 5, "phone not linked"},
             {email, key, R"({"email":"carol@example.com","password":"password2"})", 401, 16, "Invalid credentials."},
             {email + "?create=false", key, R"({"email":"nobody@example.com","password":"password2"})", 404, 5,
              "User account not found."},
             {email, key, R"({"email":"not-an-address","password":"password1"})", 400, 3,
              "Invalid email address format."},
             {"POST /v2/account/session/refresh", key, R"({"token":")" + ali.token() + "\"}", 401, 16,
              "Refresh token invalid or expired."},
             {"GET /v2/account", "", "", 401, 16, "Auth token required"},
             {"GET /v2/account", bearer + 'x', "", 401, 16, "Auth token invalid"},
             {"PUT /v2/account", bearer, "{}", 400, 3, "No fields to update."},
             {"POST /v2/account/link/device", bearer, R"({"id":"device-aaaa-0001"})", 409, 6,
              "Device ID already in use."},
             {"POST /v2/account/unlink/device", bearer, R"({"id":"device-of-416c69"})", 403, 7,
              "Cannot unlink last account identifier. Check profile exists and is not last link."},
             {"POST /v2/rpc/ping", "", R"("{}")", 401, 16, "Auth token or HTTP key required"},
             {"POST /v2/rpc/nothing", bearer, R"("{}")", 404, 5, "RPC function not found"},
             {"POST /v2/rpc/PING", bearer, "{}", 400, 3, "json: cannot unmarshal object into Go value of type string"},
             {"POST /v2/rpc/inbox_ack", bearer, R"("{\"id\":1}")", 400, 3, "\"id\" has the wrong type"}}) {
        SCOPED_TRACE((line + ' ' + body).toStdString());
        const auto response = request(line, authorization, body);
        // Each refusal must be JSON, even for an unknown path, or taking the value fails.
        const auto error = Json::parse(response.body).value();
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(error["code"].valueOr(0), code);
        EXPECT_EQ(error["message"].text(), message);
        // Just the procedure calls carry an `error` beside the code and the message.
        EXPECT_EQ(error["error"].isAbsent(), !line.contains("/rpc/"));
    }
}

TEST_F(Wire, ASessionExpiresIsRefreshedAndOutlivesARestart)
{
    const auto session = signIn("device", {{"id", "device-aaaa-0001"}});
    EXPECT_TRUE(session["created"].required<bool>());
    // The field is left out for an account that already exists, not sent as false.
    EXPECT_TRUE(signIn("device", {{"id", "device-aaaa-0001"}})["created"].isAbsent());
    const auto statusWith = [&](const Json& tokens) {
        return request("GET /v2/account", "Bearer " + tokens["token"].text().toUtf8()).status;
    };
    // The token was issued before the restart and must still be accepted after it, so what signs
    // the tokens has to outlast the server's run.
    server.restart();
    EXPECT_EQ(statusWith(session), 200);
    // One step past the token's life: it was accepted just before this and is refused just after,
    // while the refresh token still works.
    testClock().advance(61s);
    EXPECT_EQ(statusWith(session), 401);
    const auto renewed = refresh(session["refresh_token"].text());
    EXPECT_EQ(statusWith(renewed), 200);
    server.control("delete_account");
    // This token has not expired. It is refused because its account is gone, so a good signature
    // is not enough.
    EXPECT_EQ(statusWith(renewed), 401);
}

TEST_F(Wire, ARestartKeepsEverythingThatAPlayerSynchronises)
{
    // Each of these calls changes another part of what `player_sync` gives: a reward, the
    // settings, a registered id and the inbox.
    ali.rpc("welcome_reward_claim");
    ali.rpc("player_settings_update", {{"locale", "tr"}});
    ali.rpc("unique_id_register", {{"value", "ali_1"}});
    ali.control("inbox", {{"delta", 70}});
    const auto before = ali.rpc("player_sync");
    server.restart();
    // The whole answers are compared across a minute of the clock, so nothing in them may depend
    // on the time that has passed.
    testClock().advance(1min);
    EXPECT_EQ(ali.rpc("player_sync"), before);
    EXPECT_EQ(before["settings"], QJsonObject({{"locale", "tr"}}));
    // The id was read before the restart and has to mean the same message after it.
    ali.rpc("inbox_ack", {{"id", before["inbox"][0]["id"]}});
    EXPECT_EQ(ali.rpc("player_sync")["inbox"], QJsonArray());
}

TEST_F(Wire, WhatChargesOrGrantsIsSafeToRepeat)
{
    ali.control("account", {{"as", 10}});
    // Two renames go first because the loop demands that the first call of each row changes the
    // wallet, and its rename is thus the third.
    ali.rpc("display_name_update", {{"display_name", "One"}});
    ali.rpc("display_name_update", {{"display_name", "Two"}});
    for (const auto& [id, payload] : std::vector<std::pair<QString, QJsonObject>>{
             {"display_name_update", {{"display_name", "Three"}}},
             {"welcome_reward_claim", {}},
             {"free_reward_claim", {{"kind", "daily"}}},
             {"referral_apply", {{"code", bita.rpc("referral_get")["code"].toString()}}}}) {
        // The first call must move the wallet, and the same call again must also answer ok but
        // leave the wallet as it is. That is what lets a client repeat a request whose answer was
        // lost.
        const auto before = ali.rpc("wallet_sync");
        EXPECT_EQ(ali.rpc(id, payload)["ok"], true);
        const auto after = ali.rpc("wallet_sync");
        EXPECT_NE(after, before);
        EXPECT_EQ(ali.rpc(id, payload)["ok"], true);
        EXPECT_EQ(ali.rpc("wallet_sync"), after) << id.toStdString();
    }
    // The repeat is forgiven for a while only. A minute later the same claim is an attempt to
    // claim twice and is refused with its reason.
    testClock().advance(1min);
    EXPECT_EQ(ali.refusalOf("welcome_reward_claim"), "welcome reward already claimed");
}

TEST_F(Wire, ALinkedUsernameSignsInUntilTooManyWrongPasswords)
{
    const QJsonObject link{{"username", "Ali_1"}, {"password", "secret#123"}};
    // The two passwords are equally long and differ in one character: with '#' in place of a digit
    // it is accepted, while letters and digits alone are too weak.
    EXPECT_EQ(ali.refusalOf("username_link", {{"username", "Ali_1"}, {"password", "secret1234"}}), "password too weak");
    ali.rpc("username_link", link);
    EXPECT_EQ(bita.refusalOf("username_link", link), "username already registered");

    const auto attempt = [&](const char* password) {
        // A linked username signs in through the email way: Ali_1 becomes uali_1, the letter u and
        // the name in lower case, at a fixed domain.
        return signIn("email?create=false", {{"email", "uali_1@users.example.org"}, {"password", password}});
    };
    for (int wrong = 0; wrong < 5; ++wrong)
        EXPECT_EQ(attempt("wrong#1234")["message"].text(), "Invalid credentials.");
    // After five wrong passwords even the right one is refused. The 300 in the message is in
    // seconds, the five minutes that the clock moves next.
    EXPECT_EQ(attempt("secret#123")["message"].text(), "auth locked: 300");
    testClock().advance(5min);
    EXPECT_EQ(userOf(attempt("secret#123")), ali.userId());
}

TEST_F(Wire, ALinkedPhoneSignsInWithACodeThatWorksOnce)
{
    // The number comes in three spellings: Persian digits with spaces, a leading 0, and +98. They
    // must lead to one form, 989121234567, or the code sent for the first would not fit the
    // others.
    ali.rpc("phone_otp_request", {{"phone", "۰۹۱۲ ۱۲۳ ۴۵۶۷"}});
    // A wrong code must not use up the right one, which the next line sends.
    EXPECT_EQ(ali.refusalOf("phone_link", {{"phone", "09121234567"}, {"code", "0"}}), "invalid verification code");
    ali.rpc("phone_link", {{"phone", "+989121234567"}, {"code", server.lastSmsCode()}});

    const auto ask = [&](const QString& id) { return signIn("custom?create=false", {{"id", id}}); };
    // The request for a code is dressed as a sign-in, so its success arrives as the message of an
    // error answer and no session is opened.
    EXPECT_EQ(ask("smsreq.p.989121234567")["message"].text(), "otp_sent");
    EXPECT_EQ(ask("smsreq.p.989121234567")["message"].text(), "otp cooldown");
    // The second request was turned down by the cooldown and sent nothing, so the last code is
    // still that of the first.
    const QString login = "smslogin.p.989121234567." + server.lastSmsCode();
    EXPECT_EQ(userOf(ask(login)), ali.userId());
    // The code was used up by the sign-in above; the empty string means that no token came back.
    EXPECT_EQ(userOf(ask(login)), "");
}

TEST_F(Wire, ProceduresSwitchedOffAnswerAsUnknownOnes)
{
    const auto call = [&](const QByteArray& id) {
        return request("POST /v2/rpc/" + id, "Bearer " + ali.token(), R"("{}")");
    };
    // The whole body is compared, so a client cannot tell a procedure that is switched off from
    // one that does not exist.
    const QByteArray unknown = R"({"code":5,"error":"RPC function not found","message":"RPC function not found"})";
    server.control("procedures", {{"off", QJsonArray{"wallet_sync"}}});
    EXPECT_EQ(call("wallet_sync").status, 404);
    EXPECT_EQ(call("wallet_sync").body, unknown);
    EXPECT_EQ(call("ping").status, 200);

    server.control("procedures", {{"off", "all"}});
    // With everything off, a known name and an unknown one must give the same bytes. The health
    // check below is not a procedure and still answers.
    EXPECT_EQ(call("ping").body, call("nope").body);
    EXPECT_EQ(call("ping").status, 404);
    EXPECT_EQ(request("GET /healthcheck", {}).status, 200);

    // Without `off` the call switches every procedure back on. A value that is neither a list nor
    // "all", such as 3, is refused.
    server.control("procedures");
    EXPECT_EQ(call("ping").status, 200);
    EXPECT_THROW(server.control("procedures", {{"off", 3}}), std::runtime_error);
}

TEST(WireOrder, TheFirstDataOfAMatchComesBeforeOrAfterTheJoinReplyByTheSeed)
{
    // Holds true when the reply came first and false when the data did. Both must turn up among
    // the eight seeds, each of which gets a server of its own.
    std::set<bool> orders;
    for (quint32 seed = 1; seed <= 8; ++seed) {
        TestServer server({.seed = seed});
        TestPlayer ali(server, "ali");
        const auto matchId = ali.rpc("matchmaking_queue", {{"level_id", "beginner"}})["match_id"].toString();
        auto& realtime = server.core().realtime();
        QByteArrayList sent;
        // A bare socket records every text in the order it was sent. The clock is not moved after
        // the join, so the reply and the first data have to come while `receive` runs.
        const auto socket =
            realtime.open({.url = QUrl("ws://server/ws?token=" + ali.token())},
                          {.send = [&](const QByteArray& text) { sent << text; }, .close = [](auto) {}});
        realtime.receive(socket,
                         encodeJson(QJsonObject{{"cid", "1"}, {"match_join", QJsonObject{{"match_id", matchId}}}}));

        // The quote and colon belong to the search: "match": is the key of the reply and does not
        // occur in "match_data":.
        const auto reply =
            std::ranges::find_if(sent, [](const QByteArray& text) { return text.contains(R"("match":)"); });
        const auto data =
            std::ranges::find_if(sent, [](const QByteArray& text) { return text.contains("match_data"); });
        ASSERT_TRUE(reply != sent.end() && data != sent.end()) << seed;
        orders.insert(reply < data);
        // Closed before `sent` goes out of scope, because the socket's callback writes to that
        // list and the server outlives it.
        realtime.closed(socket);
    }
    EXPECT_EQ(orders.size(), 2u);
}

// A crowd of sockets elsewhere costs what goes to a match nothing.
TEST(WireCost, SendingToAMatchWalksOnlyTheSocketsInIt)
{
    TestServer server;
    TestPlayer ali(server, "ali"), crowd(server, "crowd");
    const auto matchId = ali.rpc("matchmaking_queue", {{"level_id", "beginner"}})["match_id"].toString();
    auto& realtime = server.core().realtime();
    // 10,000 open sockets of another account, none of which joins the match.
    for (int socket = 0; socket < 10'000; ++socket)
        realtime.open({.url = QUrl("ws://server/ws?token=" + crowd.token())},
                      {.send = [](const QByteArray&) {}, .close = [](auto) {}});
    int received = 0;
    const auto socket = realtime.open({.url = QUrl("ws://server/ws?token=" + ali.token())},
                                      {.send = [&](const QByteArray&) { ++received; }, .close = [](auto) {}});
    realtime.receive(socket, encodeJson(QJsonObject{{"match_join", QJsonObject{{"match_id", matchId}}}}));

    // Counted after the join, so what the join itself sent is left out.
    const auto before = received;
    ThreadTimer timer;
    // Walking every socket for each message would come to 2,000 times 10,000, or 20 million
    // visits, which the time limit below is there to catch.
    for (int round = 0; round < 2000; ++round)
        realtime.send(matchId, ali.userId(), 99, {});
    EXPECT_EQ(received - before, 2000);
    EXPECT_LT(timer.elapsed(), 500) << "walked every socket";
    realtime.closed(socket);
}

TEST_F(Wire, TheSocketAnswersGoodEnvelopesAndClosesOnBadOnes)
{
    // An id of the wrong form and a well-formed id of no match are refused with different
    // messages.
    EXPECT_EQ(ali.join("nonsense"), "Invalid match ID");
    EXPECT_EQ(ali.join("00000000-0000-4000-8000-000000000000.local"), "Match not found");
    const auto id = queue(ali).toUtf8();
    testClock().advance(30ms);
    EXPECT_FALSE(ali.messages.empty());

    ali.messages.clear();
    // The field names are in camel case and the opcode is a string here, and the server must read
    // both. Code 5 is `Op::sync`, whose answer is the one message counted below.
    ali.sendEnvelope(R"({"matchDataSend":{"matchId":")" + id + R"(","opCode":"5","data":"e30"}})");
    ali.sendEnvelope(R"({"cid":"7","ping":{}})");
    ali.sendEnvelope(R"({"pong":{}})");
    testClock().advance(30ms);
    EXPECT_EQ(ali.messages.size(), 1u);
    // The ping's answer carries the ping's `cid`. It is the last envelope to arrive, so the
    // client's own pong after it drew no answer.
    EXPECT_EQ(encodeJson(ali.envelopes.back()), R"({"cid":"7","pong":{}})");
    EXPECT_TRUE(ali.isConnected());

    // One way of being bad per entry: not JSON, no message inside, a `cid` that is not a string,
    // an unknown field, an unfilled message of the server's own kind, data that is not base64, and
    // an envelope of more than 4,096 bytes.
    for (const auto& bad : std::vector<QByteArray>{
             "hello", R"({"cid":"1"})", R"({"cid":1,"ping":{}})", R"({"ping":{"zzz":1}})", R"({"match_data":{}})",
             R"({"match_data_send":{"data":"{\"a\":1}"}})", R"({"ping":{},"cid":")" + QByteArray(4096, 'x') + "\"}"}) {
        // The round before ended with the socket closed, so each one joins again. That it succeeds
        // shows that a bad envelope costs the connection but not the seat in the match.
        EXPECT_EQ(ali.join(id), "");
        ali.sendEnvelope(bad);
        testClock().advance(50ms);
        EXPECT_FALSE(ali.isConnected()) << bad.left(40).toStdString();
    }
}

} // namespace
