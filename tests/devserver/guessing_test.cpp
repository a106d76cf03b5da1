#include "devserver/accounts/accounts.h"
#include "devserver/server.h"
#include "support/thread_timer.h"
#include "table_fixture.h"

namespace {

// What a script could guess, or swell, by trying fast enough: each try is held to a budget of its own.
class Guessing : public TableFixture {
protected:
    HttpResponse request(const QByteArray& line, const QByteArray& body = {}, const QByteArray& authorization = {})
    {
        const auto words = line.split(' ');
        return server.core().handle({.method = words[0],
                                     .url = QUrl(words[1]),
                                     .headers = {{"Authorization", authorization.isEmpty() ? key : authorization}},
                                     .body = body});
    }

    static QString refusalOf(const HttpResponse& response)
    {
        return Json::parse(response.body).value()["message"].text();
    }

    QString askForSmsCode(const QString& phone)
    {
        return refusalOf(request("POST /v2/account/authenticate/custom?create=false",
                                 encodeJson(QJsonObject{{"id", "smsreq.p." + phone}})));
    }

    // Empty when the code signs in.
    QString signInWithSmsCode(const QString& phone, const QString& code)
    {
        const auto response = request("POST /v2/account/authenticate/custom?create=false",
                                      encodeJson(QJsonObject{{"id", "smslogin.p." + phone + '.' + code}}));
        return response.status == 200 ? QString() : refusalOf(response);
    }

    HttpResponse signUpAsGuest(int guest)
    {
        return request("POST /v2/account/authenticate/device",
                       encodeJson(QJsonObject{{"id", QString("new-guest-%1").arg(guest, 6, 10, QChar('0'))}}));
    }

    QByteArray key = "Basic " + (server.core().options().clientKey.toUtf8() + ':').toBase64();
};

// A private table's code is all that keeps strangers from it.
TEST_F(Guessing, AWrongTableCodeIsPacedForEachPlayerSoThatACodeTakesDaysToGuess)
{
    struct Kind {
        const char *create, *join, *field, *numberOfTable;
    };
    for (const auto& [create, join, field, numberOfTable] :
         {Kind{"period_room_create", "period_room_join", "code", "room_code"},
          Kind{"exclusive_table_create", "exclusive_table_join", "table_number", "table_number"}}) {
        SCOPED_TRACE(join);
        const QString kind = join;
        TestPlayer host(server, "host at " + kind), guesser(server, "guesser at " + kind),
            friendOfTheHost(server, "friend at " + kind);
        for (auto* player : {&host, &guesser, &friendOfTheHost})
            player->control("vip", {{"days", 1}});
        const auto number = host.rpc(create, {{"is_private", true}})[numberOfTable].toString();
        const auto wrong = [&](int guess) {
            return QString::number(10'000 + (number.toInt() - 10'000 + guess) % 90'000);
        };

        int refusedAsWrong = 0;
        for (int guess = 1; guess <= 400; ++guess) {
            const auto refusal = guesser.refusalOf(join, {{field, wrong(guess)}});
            refusedAsWrong += refusal == "table not found";
            if (refusal != "table not found")
                EXPECT_EQ(refusal, "too many wrong codes: try again later");
        }
        EXPECT_EQ(refusedAsWrong, 10) << "a few mistyped codes go unhindered";
        EXPECT_EQ(guesser.refusalOf(join, {{field, number}}), "too many wrong codes: try again later")
            << "the right code among the guesses is held back too";
        EXPECT_EQ(friendOfTheHost.refusalOf(join, {{field, number}}), "") << "the budget is the guesser's alone";

        // Over a day the guesser gets one try a minute: weeks for the 90,000 codes.
        int triedInADay = 0;
        for (int minute = 0; minute < 24 * 60; ++minute) {
            testClock().advance(1min);
            triedInADay += guesser.refusalOf(join, {{field, wrong(1000 + minute)}}) == "table not found";
        }
        EXPECT_EQ(triedInADay, 24 * 60);
    }
}

TEST_F(Guessing, SmsCodesAreCappedForEachPhoneADayAndWrongOnesCountAcrossCodes)
{
    const QString phone = "09121234567";
    ali.rpc("phone_otp_request", {{"phone", phone}});
    ali.rpc("phone_link", {{"phone", phone}, {"code", server.lastSmsCode()}});

    // A new code every 30 s, five guesses at each: the wrong guesses of all of them count together.
    int guessed = 0, codesSent = 0;
    for (int round = 0; round < 2 * 60 * 24; ++round) {
        testClock().advance(30s);
        codesSent += askForSmsCode(phone) == "otp_sent";
        for (int guess = 0; guess < 5; ++guess)
            guessed += signInWithSmsCode(phone, "00000") == "invalid verification code";
    }
    EXPECT_LE(codesSent, 11) << "five codes at once, then five more over the day";
    EXPECT_LE(guessed, 20) << "ten wrong guesses at once, then ten more over the day";
    testClock().advance(30s);
    EXPECT_EQ(askForSmsCode(phone), "verification code blocked");

    // The owner's own code waits for the next day, as the client tells them.
    testClock().advance(5h);
    EXPECT_EQ(askForSmsCode(phone), "otp_sent");
    EXPECT_EQ(signInWithSmsCode(phone, server.lastSmsCode()), "");
}

TEST_F(Guessing, GuestSignUpsArePacedAsPasswordSignUpsAre)
{
    testClock().advance(1min);
    int created = 0;
    for (int guest = 0; guest < 400; ++guest) {
        const auto response = signUpAsGuest(guest);
        created += response.status == 200;
        if (response.status != 200) {
            EXPECT_EQ(response.status, 429);
            EXPECT_EQ(refusalOf(response), "too many sign-ups: try again in a moment");
        }
    }
    EXPECT_EQ(created, 20);
    testClock().advance(1s);
    EXPECT_EQ(signUpAsGuest(1000).status, 200);
    EXPECT_EQ(signUpAsGuest(1001).status, 429);
    EXPECT_EQ(signUpAsGuest(0).status, 200) << "signing in to an account already made is no sign-up";
}

// Each new account with a password costs a hashing of it.
TEST_F(Guessing, SignUpsWithAPasswordArePacedLikeTheOtherWaysIn)
{
    int created = 0;
    ThreadTimer timer;
    const auto signUp = [&](int sender) {
        const auto address = QString("player%1@example.com").arg(sender);
        return request("POST /v2/account/authenticate/email",
                       encodeJson(QJsonObject{{"email", address}, {"password", "password1"}}));
    };
    for (int sender = 0; sender < 400; ++sender) {
        const auto response = signUp(sender);
        created += response.status == 200;
        if (response.status != 200) {
            EXPECT_EQ(response.status, 429);
            EXPECT_EQ(refusalOf(response), "too many sign-ups: try again in a moment");
        }
    }
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(created, 5);
    testClock().advance(1s);
    EXPECT_EQ(signUp(1000).status, 200);
    EXPECT_EQ(signUp(1001).status, 429);
    EXPECT_EQ(signUp(0).status, 200) << "signing in to an account already made is no sign-up";
}

// However many guests came, finding one by their device and ranking those with cups cost the same.
TEST_F(Guessing, ADeviceFindsItsAccountAndTheBoardsRankWithoutAWalkThroughEveryAccount)
{
    const auto cost = [&] {
        ThreadTimer timer;
        for (int round = 0; round < 100; ++round) {
            EXPECT_EQ(request("POST /v2/account/authenticate/device", R"({"id":"device-of-416c69"})").status, 200);
            for (const auto* period : {"daily", "overall"})
                EXPECT_FALSE(ali.rpc("ranking_list", {{"period", period}})["entries"].toArray().isEmpty());
        }
        return timer.elapsed();
    };
    const auto few = cost();
    auto& accounts = server.core().accounts();
    for (int guest = 0; guest < 50'000; ++guest)
        accounts.create().devices.append(QString("crowd-guest-%1").arg(guest));
    server.core().commit();
    const auto many = cost();
    EXPECT_LT(many, 3 * few + 200) << few << " ms with few accounts, " << many << " ms with 50,000 more";
}

} // namespace
