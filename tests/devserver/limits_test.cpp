/*
 * Sends oversized, malformed and very frequent input to the server and checks that it is refused
 * cheaply, with the right words and without effect on other players. HTTP requests go straight to
 * the server's core through request(), while procedures and match messages go through the
 * fixture's players. The pacing tests share one pattern: let the allowance refill by moving the
 * clock, clear the recorded messages, send a burst at one moment, then count what arrived. Counts
 * are therefore only meaningful from the last clear onwards.
 */
#include "devserver/accounts/credentials.h"
#include "devserver/server.h"
#include "devserver/wire/refusal.h"
#include "support/thread_timer.h"
#include "table_fixture.h"

namespace {

// What one request, one script or a crowd of new guests could do to the server that every player's game depends on.
class Limits : public TableFixture {
protected:
    // The line is a method and a target parted by one space, as in "GET /v2/account". Only the
    // first two words are used, so a target with a raw space would be cut short and must be
    // percent-encoded by the caller.
    HttpResponse request(const QByteArray& line, const QByteArray& authorization, const QByteArray& body = {})
    {
        const auto words = line.split(' ');
        return server.core().handle(
            {.method = words[0], .url = QUrl(words[1]), .headers = {{"Authorization", authorization}}, .body = body});
    }

    // Expects a JSON body, since the parsed value is taken without a check. Use it on refused
    // responses, which carry a message.
    QString refusalOf(const HttpResponse& response) { return Json::parse(response.body).value()["message"].text(); }

    // Gives an empty string when the update is taken and the refusal's message otherwise, so one
    // comparison covers both outcomes.
    QString updateAccount(TestPlayer& player, const QJsonObject& fields)
    {
        const auto response = request("PUT /v2/account", "Bearer " + player.token(), encodeJson(fields));
        return response.status == 200 ? QString() : refusalOf(response);
    }

    // Reads the name back from the server, which shows whether an update that was refused has
    // changed it all the same.
    QString nameOf(TestPlayer& player)
    {
        return Json::parse(request("GET /v2/account", "Bearer " + player.token()).body)
            .value()["user"]["display_name"]
            .text();
    }

    // Basic authorization takes "user:password" in Base64. The client key is the user and the
    // password is left empty, hence the lone colon. The routes that sign a player in take this
    // key, the others a bearer token.
    QByteArray key = "Basic " + (server.core().options().clientKey.toUtf8() + ':').toBase64();
};

// The three characters at the end bring a digit, a sign and a letter, so that length is the only
// thing left to refuse. A length of 250,000 gives 249,997 times 'a' and those three; anything
// below 3 would make the count negative.
QString strongPassword(qsizetype length)
{
    return QString(length - 3, 'a') + "1#x";
}

TEST_F(Limits, PasswordsAndAddressesAreCheckedInTimeThatGrowsWithTheirLength)
{
    struct Case {
        QString email, password, message;
    };
    const QString address = "carol@example.com";
    // The first two rows pair an overlong address with a short password and the last two do the
    // reverse, so the message tells which of the two was refused. The first address has no @ at
    // all, yet the answer is about its length.
    for (const auto& [email, password, message] : std::vector<Case>{
             {QString(8192, 'x'), "password1", "Invalid email address, must be 10-255 bytes."},
             {QString(8000, 'x') + "@example.com", "password1", "Invalid email address, must be 10-255 bytes."},
             {address, strongPassword(250'000), "Password must be at most 128 characters long."},
             {address, QString(250'000, ' '), "Password must be at most 128 characters long."}}) {
        SCOPED_TRACE(message.toStdString());
        // The timer starts anew for each row, so that one slow check cannot hide behind quick
        // ones.
        ThreadTimer timer;
        const auto body = encodeJson(QJsonObject{{"email", email}, {"password", password}});
        const auto response = request("POST /v2/account/authenticate/email", key, body);
        EXPECT_EQ(response.status, 400);
        EXPECT_EQ(refusalOf(response), message);
        EXPECT_LT(timer.elapsed(), 1000);
    }
    // One password would pass on its content and the other would not, but both must be refused for
    // their length.
    for (const auto& password : {strongPassword(250'000), QString(250'000, '@')}) {
        ThreadTimer timer;
        EXPECT_EQ(ali.refusalOf("username_link", {{"username", "ali_1"}, {"password", password}}), "password too long");
        EXPECT_LT(timer.elapsed(), 1000);
    }

    // The longest allowed still takes no time, whatever it holds.
    ThreadTimer timer;
    // Both texts are exactly as long as allowed, so the length check lets them through and the
    // content has to be examined. Repeating this 2000 times within the same time limit makes even
    // a modest slowdown for long input show up.
    for (int round = 0; round < 2000; ++round) {
        EXPECT_THROW(devserver::requireStrongPassword(QString(devserver::longestPassword, 'a')), devserver::Refusal);
        EXPECT_FALSE(devserver::isEmailAddress(QString(devserver::longestEmailBytes, '@')));
    }
    EXPECT_LT(timer.elapsed(), 1000);
}

TEST(CredentialRules, TellAddressesAndStrongPasswordsApartAsTheirPatternsDid)
{
    // A dot counts only after an @ and with something on both sides of it: "a.b@cde" fails because
    // its dot comes before. A second @ is tolerated, while a space or a tab anywhere is not.
    for (const auto& [text, isAddress] : std::vector<std::pair<QString, bool>>{{"a@b.co", true},
                                                                               {"a@b@c.de", true},
                                                                               {"a.b@c.de", true},
                                                                               {"uali_1@users.example.org", true},
                                                                               {"a@b", false},
                                                                               {"@b.co", false},
                                                                               {"a@.co", false},
                                                                               {"a@b.", false},
                                                                               {"a.b@cde", false},
                                                                               {"a b@c.de", false},
                                                                               {"a@b.c\td", false}}) {
        EXPECT_EQ(devserver::isEmailAddress(text), isAddress) << text.toStdString();
    }
    // "secret1234" lacks a sign, "########12" lacks a letter and "abc#1" has only five characters.
    // Letters need not be Latin, as the Persian password shows.
    for (const auto& [password, isStrong] : std::vector<std::pair<QString, bool>>{{"secret#123", true},
                                                                                  {"رمزعبور#1", true},
                                                                                  {"secret1234", false},
                                                                                  {"########12", false},
                                                                                  {"éééééé#1", false},
                                                                                  {"abc#1", false}}) {
        SCOPED_TRACE(password.toStdString());
        if (isStrong)
            EXPECT_NO_THROW(devserver::requireStrongPassword(password));
        else
            EXPECT_THROW(devserver::requireStrongPassword(password), devserver::Refusal);
    }
}

TEST_F(Limits, EveryRouteRefusesABodyOverTheLimitAsTheGameServerDoes)
{
    const QByteArray bearer = "Bearer " + ali.token();
    // The wrapping adds 9 bytes to 262,144, so the body is just over 256 KiB. It is valid JSON,
    // which leaves its size as the only reason to refuse it.
    const QByteArray huge = R"({"id":")" + QByteArray(256 * 1024, 'x') + R"("})";
    for (const auto& [line, authorization] :
         std::vector<std::pair<QByteArray, QByteArray>>{{"POST /v2/account/authenticate/device", key},
                                                        {"POST /v2/account/authenticate/custom", key},
                                                        {"POST /v2/account/authenticate/email", key},
                                                        {"POST /v2/account/session/refresh", key},
                                                        {"PUT /v2/account", bearer},
                                                        {"POST /v2/account/link/device", bearer},
                                                        {"POST /v2/account/unlink/device", bearer},
                                                        {"POST /v2/rpc/ping", bearer}}) {
        SCOPED_TRACE(line.toStdString());
        const auto response = request(line, authorization, huge);
        EXPECT_EQ(response.status, 400);
        EXPECT_EQ(Json::parse(response.body).value()["code"].valueOr(0), 3);
        EXPECT_EQ(refusalOf(response), "http: request body too large");
    }
    // At 204,800 characters these values fit within the body limit. The long language tag must
    // then meet the check of its own field, while vars of the same size are accepted when signing
    // in.
    const auto vars = QJsonObject{{"big", QString(200 * 1024, 'v')}};
    EXPECT_EQ(updateAccount(ali, {{"lang_tag", QString(200 * 1024, 'l')}}),
              "Lang tag invalid, must be at most 18 bytes.");
    EXPECT_EQ(updateAccount(ali, {{"lang_tag", "tr"}}), "");
    EXPECT_EQ(request("GET /v2/account", bearer).status, 200);
    EXPECT_EQ(request("POST /v2/account/authenticate/device", key,
                      encodeJson(QJsonObject{{"id", "device-aaaa-0001"}, {"vars", vars}}))
                  .status,
              200)
        << "a body just under the limit is taken";
}

TEST_F(Limits, ChangingTheAccountKeepsTheRulesOfTheProcedures)
{
    // Seven As pay for one change and not for two. "One" and "Two" are free, "Three" brings 7 down
    // to 2, so it costs 5, and "Four" can no longer be paid for by either way.
    ali.control("account", {{"as", 7}});
    EXPECT_EQ(updateAccount(ali, {{"display_name", QString(250'000, 'x')}}), "name_invalid");
    EXPECT_EQ(updateAccount(ali, {{"display_name", QString(25, 'x')}}), "name_invalid");
    // The field is also read under its camel case spelling. Were it ignored, this update would
    // succeed and the name check would be passed by.
    EXPECT_EQ(updateAccount(ali, {{"displayName", "Big Admin"}}), "name_inappropriate");
    EXPECT_EQ(nameOf(ali), "Ali");

    // Two changes are free, as through the procedure, and the next costs As.
    for (const auto* name : {"One", "Two", "Three"})
        EXPECT_EQ(updateAccount(ali, {{"display_name", name}}), "");
    EXPECT_EQ(Json(ali.rpc("wallet_sync"))["balances"]["as"].valueOr(0), 2);
    EXPECT_EQ(ali.rpc("display_name_update", {{"display_name", "Four"}})["error"], "not_enough_as");
    EXPECT_EQ(updateAccount(ali, {{"display_name", "Four"}}), "not_enough_as");
    EXPECT_EQ(nameOf(ali), "Three");
    // The spaces around the name are dropped before it is compared with the current one. With 2 As
    // left, a real change would have been refused.
    EXPECT_EQ(updateAccount(ali, {{"display_name", " Three "}}), "") << "the same name again is no change";

    // A refused field changes nothing of the others.
    EXPECT_EQ(updateAccount(ali, {{"avatar_url", "avatar-4"}, {"display_name", "Five"}}), "avatar not owned");
    EXPECT_EQ(nameOf(ali), "Three");
    EXPECT_EQ(updateAccount(ali, {{"avatar_url", "avatar-woman"}}), "");
    ali.control("account", {{"coins", 50'000}});
    // The avatar refused above becomes acceptable once it has been bought, so ownership is looked
    // up at the time of the update.
    EXPECT_EQ(ali.rpc("shop_purchase", {{"item_id", "avatar-4"}, {"idempotency_key", "a4"}})["ok"], true);
    EXPECT_EQ(updateAccount(ali, {{"avatarUrl", "avatar-4"}}), "");
    EXPECT_EQ(ali.rpc("profile_get")["avatar_id"], "avatar-4");
    // 129 bytes are one more than allowed.
    EXPECT_EQ(updateAccount(ali, {{"username", QString(129, 'u')}}), "Username invalid, must be 1-128 bytes.");
}

// The user name goes into every token and into every presence that the others at a table receive.
TEST_F(Limits, AUserNameKeepsTheSameRulesWhenTheAccountIsMadeAsWhenItChanges)
{
    // The name travels in the query and is percent-encoded, because request() splits its line at
    // spaces and would lose the rest of "ali bob".
    const auto create = [&](const QString& name, const QString& device) {
        const auto response = request("POST /v2/account/authenticate/device?username=" + QUrl::toPercentEncoding(name),
                                      key, encodeJson(QJsonObject{{"id", device}}));
        return response.status == 200 ? QString() : refusalOf(response);
    };
    const QString tooLong = "Username invalid, must be 1-128 bytes.";
    const QString blank = "Username invalid, no spaces or control characters allowed.";
    // The limit counts UTF-8 bytes and not characters: 65 letters of two bytes each make 130,
    // which is over 128. U+202E and U+2067 are invisible characters that change the direction of
    // the text, and they are refused like control characters.
    for (const auto& [name, message] : std::vector<std::pair<QString, QString>>{
             {QString(60'000, 'u'), tooLong},
             {QString(65, QChar(0x0645)), tooLong},
             {"ali bob", blank},
             {"ali\nbob", blank},
             {"ali\x07", blank},
             {QString(QChar(0x202E)) + "evil", blank},
             {"evil" + QString(QChar(0x2067)), blank},
             {"Z" + QString(5, QChar(0x0301)), "Username invalid, too many marks on one letter."},
         }) {
        SCOPED_TRACE(name.left(20).toStdString());
        EXPECT_EQ(create(name, "device-new-0001"), message);
        // The same name must give the same message on both ways in, or a name refused at sign-up
        // could be taken later by an update.
        EXPECT_EQ(updateAccount(bita, {{"username", name}}), message);
    }
    // A single vowel mark on a letter is fine. The next name has 5 + 123 = 128 bytes, the most
    // that is allowed.
    EXPECT_EQ(create("کیانِ_1", "device-new-0002"), "");
    EXPECT_EQ(updateAccount(bita, {{"username", "Bita_" + QString(123, 'b')}}), "");
}

// A column of marks on one letter rises over the rows above the name in every list that shows it.
TEST_F(Limits, NamesThatOthersSeeCarryNoColumnOfMarks)
{
    ali.control("account", {{"coins", 60'000}});
    // Four marks on one letter are the most that pass and five are refused, so fewMarks sits right
    // on the edge while column is far beyond it.
    const QString column = "Z" + QString(127, QChar(0x0301));
    const QString fewMarks = "a" + QString(4, QChar(0x0301));
    // The procedure answers with an error field in its result and the account route with a
    // refusal, so the same rule shows as "invalid" in one and "name_invalid" in the other. For
    // unions it appears as a text that is too long.
    EXPECT_EQ(ali.rpc("display_name_update", {{"display_name", "X" + QString(23, QChar(0x0301))}})["error"], "invalid");
    EXPECT_EQ(updateAccount(ali, {{"display_name", "X" + QString(5, QChar(0x0301))}}), "name_invalid");
    EXPECT_EQ(ali.refusalOf("union_create", {{"name", column}, {"idempotency_key", "u1"}}), "name too long");
    EXPECT_EQ(
        ali.refusalOf("union_create", {{"name", "Lions"}, {"description", "Roar" + column}, {"idempotency_key", "u2"}}),
        "description too long");
    // A joiner between a letter and its marks still leaves them on that letter.
    EXPECT_EQ(updateAccount(ali, {{"display_name", fewMarks + QChar(0x200D) + QChar(0x0301)}}), "name_invalid");

    EXPECT_EQ(updateAccount(ali, {{"display_name", fewMarks}}), "");
    // Marks are counted for each letter and not for the whole name, so a Persian name with several
    // marked letters passes even with fewMarks added.
    EXPECT_EQ(ali.refusalOf("union_create", {{"name", "شَّیرانِ " + fewMarks}, {"idempotency_key", "u3"}}), "");
}

TEST_F(Limits, UnionNamesCountWhatTheyCarryAndAnUpdateActsOnlyOnTheUnionItNames)
{
    ali.control("account", {{"coins", 60'000}});
    bita.control("account", {{"coins", 60'000}});
    // The key is the user id and the number of fields, so a founder's forms of equal size share
    // one. The long description and the unknown flags all have two fields, yet each gets its own
    // refusal: a refused call must not settle the answer for its key. The form that succeeds for
    // ali has three fields and thus a key not used before.
    const auto create = [](TestPlayer& founder, QJsonObject form) {
        form["idempotency_key"] = founder.userId() + QString::number(form.size());
        return founder.refusalOf("union_create", form);
    };
    // Zero-width spaces and vowel marks take no room on the screen, but they are stored and sent.
    // "Lions" with 200 marks is 205 characters and must be refused, although it looks five letters
    // long.
    const QString hidden(40'001, QChar(0x200B)), marks(200, QChar(0x064E));
    EXPECT_EQ(create(ali, {{"name", "Lions" + hidden}}), "name too long");
    EXPECT_EQ(create(ali, {{"name", "Lions" + marks}}), "name too long");
    EXPECT_EQ(create(ali, {{"name", "Lions"}, {"description", "Roar" + hidden}}), "description too long");
    // The numbers just outside the range are here, and 80, which is accepted below, is its upper
    // end. The others differ from a good id only by a leading zero, a path, a capital or a line
    // break, so the id must match exactly. The logo follows the same rule as the flag.
    for (const auto* flag :
         {"union-flag-0", "union-flag-81", "union-flag-01", "../union-flag-1", "Union-flag-2", "union-flag-1\n"}) {
        EXPECT_EQ(create(ali, {{"name", "Lions"}, {"flag_id", flag}}), "unknown flag") << flag;
        EXPECT_EQ(create(ali, {{"name", "Lions"}, {"logo_id", flag}}), "unknown flag") << flag;
    }
    // A Persian name with its vowel marks is well within the limit.
    EXPECT_EQ(create(ali, {{"name", "شَیرانِ پارسْ"}, {"flag_id", "union-flag-80"}, {"logo_id", "union-flag-7"}}), "");
    EXPECT_EQ(create(bita, {{"name", "Eagles"}}), "");

    const auto alis = ali.rpc("union_state")["union_id"].toString();
    const auto bitas = bita.rpc("union_state")["union_id"].toString();
    // A founder who names another's union must be refused. Falling back to the caller's own union
    // would be just as wrong, so both names are read again afterwards.
    EXPECT_EQ(ali.refusalOf("union_update", {{"union_id", bitas}, {"name", "Renamed"}}), "permission denied");
    EXPECT_EQ(ali.refusalOf("union_delete", {{"union_id", bitas}}), "permission denied");
    EXPECT_EQ(ali.rpc("union_state")["name"], "شَیرانِ پارسْ");
    EXPECT_EQ(bita.rpc("union_state")["name"], "Eagles");

    EXPECT_EQ(ali.rpc("union_update", {{"union_id", alis}, {"name", "Lions"}})["ok"], true);
    EXPECT_EQ(ali.rpc("union_state")["name"], "Lions");
    EXPECT_EQ(ali.rpc("union_state")["flag_id"], "union-flag-80") << "an update without a flag keeps the flag";
    // Without a union_id the call acts on the caller's own union, and bita's must survive it.
    EXPECT_EQ(ali.rpc("union_delete")["ok"], true) << "as the client calls it";
    EXPECT_EQ(ali.rpc("union_state")["is_member"], false);
    EXPECT_EQ(bita.rpc("union_state")["is_member"], true);
}

TEST_F(Limits, ChatAndViewRequestsArePacedForEachSeat)
{
    queue(ali);
    queue(bita);
    ASSERT_TRUE(reachesPhase(ali, "opening_deal"));
    const auto count = [](const TestPlayer& player, int opcode) {
        return std::ranges::count(player.messages, opcode, &MatchMessage::opcode);
    };
    // Counts only errors with the given code, because a flood may bring refusals of other kinds
    // too.
    const auto errors = [](const TestPlayer& player, const char* code) {
        return std::ranges::count_if(player.messages, [&](const MatchMessage& message) {
            return message.opcode == Op::error && message.body["error"] == code;
        });
    };
    bita.messages.clear();
    ali.messages.clear();
    // The clock stands still during the loop, so nothing refills: five messages pass, and the
    // other 1995 together bring one error.
    for (int message = 0; message < 2000; ++message)
        ali.send(Op::chat, {{"kind", "quick_message"}, {"message_id", "general_salam"}});
    testClock().advance(30ms);
    EXPECT_EQ(count(bita, Op::chat), 5);
    EXPECT_EQ(errors(ali, "chat_rate_limited"), 1);
    testClock().advance(1s);
    // The known id with a line break after it must not pass, which a pattern that allows a line
    // break before its end would let through.
    say(ali, Op::chat, {{"kind", "quick_message"}, {"message_id", "general_salam\n"}});
    EXPECT_EQ(errors(ali, "chat_invalid"), 1) << "an id is anchored to the whole text";
    testClock().advance(1s);
    say(ali, Op::chat, {{"kind", "quick_message"}, {"message_id", "general_salam"}});
    EXPECT_EQ(count(bita, Op::chat), 6) << "the bucket allows one more each second";
    EXPECT_EQ(count(bita, Op::error), 0) << "the others are not told";

    ali.messages.clear();
    // The pause refills the allowance for sync, so the burst below starts from a full bucket. Ten
    // requests are answered with the lobby and the rest together with one error.
    testClock().advance(5s);
    for (int request = 0; request < 2000; ++request)
        ali.send(Op::sync);
    testClock().advance(30ms);
    EXPECT_EQ(count(ali, Op::lobby), 10);
    EXPECT_EQ(errors(ali, "sync_rate_limited"), 1);
    // A quarter of a second is enough for one more sync, whereas chat was given a whole second.
    testClock().advance(250ms);
    say(ali, Op::sync);
    EXPECT_EQ(count(ali, Op::lobby), 11);
}

// Each join and leave is told to everyone at the table, with a view for each of them.
TEST_F(Limits, JoinsAndLeavesArePacedForEachSeatAndARejoinThatChangesNothingIsToldToNobody)
{
    const auto matchId = queue(ali);
    queue(bita);
    testClock().advance(30ms);
    // Match messages and envelopes are recorded apart, and a join or a leave could show up in
    // either, so both are added.
    const auto toldToBita = [&] { return bita.messages.size() + bita.envelopes.size(); };
    // The same player on a second socket is there already, in the lobby as in the match.
    const auto joinOnASecondSocket = [&](int shown) {
        // Both records are emptied first, so the zero at the end covers the second socket's join
        // as well as its disconnect. Since ali's first socket stays, neither of them changes who
        // is at the table.
        bita.messages.clear();
        bita.envelopes.clear();
        TestPlayer aliAgain(server, "Ali");
        EXPECT_EQ(aliAgain.join(matchId), "");
        EXPECT_FALSE(aliAgain.latest(shown).isAbsent()) << "the joiner is shown the table";
        aliAgain.disconnect();
        testClock().advance(30ms);
        EXPECT_EQ(toldToBita(), 0u);
    };
    // The order matters: the first call must come while the table is still in the lobby and the
    // second once play has begun, because the joiner is shown a different message in each.
    joinOnASecondSocket(Op::lobby);
    ASSERT_TRUE(reachesPhase(bita, "playing"));
    joinOnASecondSocket(Op::view);

    // All pairs are sent at one moment, so 5000 of them put 10,000 envelopes before the server
    // with no time for a refill.
    const auto leaveAndJoin = [&](int pairs) {
        for (int pair = 0; pair < pairs; ++pair) {
            ali.sendEnvelope(encodeJson(QJsonObject{{"match_leave", QJsonObject{{"match_id", matchId}}}}));
            ali.sendEnvelope(encodeJson(QJsonObject{{"match_join", QJsonObject{{"match_id", matchId}}}}));
        }
        testClock().advance(30ms);
    };

    // Earlier joins have used some of the allowance, and this pause gives it back before the
    // counting starts.
    testClock().advance(20s);
    bita.messages.clear();
    bita.envelopes.clear();
    ali.envelopes.clear();
    leaveAndJoin(5000);
    EXPECT_LE(toldToBita(), 60u);
    EXPECT_EQ(std::ranges::count_if(ali.envelopes, [](const QJsonObject& own) { return own.contains("error"); }), 1)
        << "told once that the joins are too quick";

    testClock().advance(2s);
    bita.messages.clear();
    leaveAndJoin(1);
    EXPECT_FALSE(bita.messages.empty()) << "a join is taken again once its bucket allows";
    // The flood must not leave ali outside for good: after the accepted join the state of the
    // match reaches ali again.
    EXPECT_FALSE(stateOf(ali).isAbsent());
}

// Each refusal goes to the sender alone, but a refused card brings its whole view, and a script sends thousands.
TEST_F(Limits, AFloodOfRefusedMovesIsAnsweredByAFewRefusalsAndNotOneForEach)
{
    ali.control("account", {{"coins", 100'000}});
    queue(ali);
    queue(bita);
    ASSERT_TRUE(reachesPhase(ali, "playing"));
    struct Case {
        const char* what;
        int opcode;
        QJsonObject body;
    };
    for (const auto& [what, opcode, body] : std::vector<Case>{
             {"gifts", Op::gift, {{"gift_id", "rose"}, {"target_seat", 1}}},
             {"emoji unlocks", Op::chat, {{"kind", "unlock_emoji"}}},
             {"invalid cards", Op::playCard, {{"suit", "stars"}, {"rank", 99}}},
         }) {
        SCOPED_TRACE(what);
        // Each case follows a flood of the one before, so the pause keeps one case from using up
        // the allowance of the next.
        testClock().advance(10s);
        ali.messages.clear();
        bita.messages.clear();
        for (int message = 0; message < 2000; ++message)
            ali.send(opcode, body);
        testClock().advance(30ms);
        // At most 25 answers for 2000 messages shows that refusals are paced as well, and not only
        // the moves that are accepted.
        EXPECT_LE(ali.messages.size(), 25u);
        EXPECT_LE(bita.messages.size(), 4u) << "only gifts that are taken reach the others";
        testClock().advance(2s);
        ali.messages.clear();
        say(ali, opcode, body);
        EXPECT_FALSE(ali.messages.empty()) << "answered again once the flood has stopped";
    }
}

TEST_F(Limits, AReferralPaysOnlyForAPlayedMatchAndAFewTimesADay)
{
    const auto code = bita.rpc("referral_get")["code"].toString();
    // The counters are lambdas because each check needs a fresh answer from the server, while vip
    // is read once to be compared later.
    const auto paid = [&] { return bita.rpc("referral_get")["successful_invites"].toInt(); };
    const auto inbox = [&] { return bita.rpc("player_sync")["inbox"].toArray().size(); };
    const QJsonValue vip = bita.rpc("player_sync")["vip"];

    // The pointers keep every player at one address while the vector grows.
    std::vector<std::unique_ptr<TestPlayer>> guests;
    for (int guest = 0; guest < 10; ++guest) {
        guests.push_back(std::make_unique<TestPlayer>(server, QString("guest%1").arg(guest)));
        EXPECT_EQ(guests.back()->rpc("referral_apply", {{"code", code}})["ok"], true);
    }
    EXPECT_EQ(paid(), 0) << "making guests pays nothing";
    EXPECT_EQ(inbox(), 0);
    EXPECT_EQ(bita.rpc("player_sync")["vip"], vip);

    // Leaving a match before it is decided is no match played.
    queue(*guests[0]);
    ASSERT_TRUE(reachesPhase(*guests[0], "playing"));
    say(*guests[0], Op::leave);
    EXPECT_EQ(paid(), 0);

    // Guests 1 and 4 play twice, so the messages of an earlier match are cleared before the next
    // one is queued.
    const auto playOut = [&](TestPlayer& one, TestPlayer& other) {
        for (auto* player : {&one, &other}) {
            player->messages.clear();
            player->playsByItself = true;
            queue(*player);
        }
        ASSERT_TRUE(reachesEnd(one));
        ASSERT_TRUE(reachesEnd(other));
    };
    // An ASSERT inside the lambda only leaves the lambda. This wrapper stops the test as well when
    // a match does not reach its end.
    ASSERT_NO_FATAL_FAILURE(playOut(*guests[1], *guests[2]));
    EXPECT_EQ(paid(), 2);
    // Two more guests finish, but with two already paid only one place is left: 2 + 1 = 3. The
    // last check below holds only if guest 4 is the one left over.
    ASSERT_NO_FATAL_FAILURE(playOut(*guests[3], *guests[4]));
    EXPECT_EQ(paid(), 3) << "three a day at most";
    EXPECT_EQ(inbox(), 3);

    testClock().advance(24h);
    // Guest 1 was paid the day before and brings nothing now, so the count rises by one for guest
    // 4 and not by two.
    ASSERT_NO_FATAL_FAILURE(playOut(*guests[1], *guests[4]));
    EXPECT_EQ(paid(), 4) << "the one left unpaid is paid on another day, and each guest only once";
}

} // namespace
