/*
 * Follows a server call from sending to reply: how the body is unwrapped, when a call is repeated,
 * and which replies are thrown away. Faults and latency are set on the test server first, then
 * Rpc::send starts a call and await yields its value or error. The last tests cover the banner for
 * a slow link, which depends on how long watched calls have been running.
 */
#include "server/online_test.h"
#include "services/auth/auth_repository.h"
#include "services/backend/device_identity.h"
#include "services/backend/nakama_api.h"
#include "services/backend/rpc.h"
#include "services/backend/unstable_link_service.h"
#include "services/support/support_repository.h"

using RpcTest = SignedInTest;

TEST(RpcReply, IsAlwaysAnObject)
{
    // A payload may be JSON text or a plain object. Anything but an object is wrapped under
    // "result", and an empty payload or body becomes an empty object. Text that cannot be parsed
    // is an error, which valueOr turns into an empty Json printed as null.
    const std::pair<QByteArray, QByteArray> cases[]{
        {R"({"payload":"{\"a\":1}"})", R"({"a":1})"},
        {R"({"payload":{"a":1}})", R"({"a":1})"},
        {R"({"payload":"[1,2]"})", R"({"result":[1,2]})"},
        {R"({"payload":""})", "{}"},
        {"", "{}"},
        {R"({"id":"x"})", R"({"id":"x"})"},
        {"7", R"({"result":7})"},
        {"<html>", "null"},
        {R"({"payload":"{cut"})", "null"},
    };
    for (const auto& [body, expected] : cases) {
        const auto reply = NakamaApi::readRpcReply("x", {.status = 200, .body = body});
        EXPECT_EQ(encodeJson(reply.valueOr({}).raw()), expected) << body.constData();
    }
}

TEST_F(OnlineTest, NoCallGoesOutWithoutASession)
{
    EXPECT_EQ(await(Rpc::call("wallet_sync")).error(), ServerError::noSession());
    EXPECT_TRUE(server.calls("wallet_sync").empty());
}

TEST_F(RpcTest, RefusalCarriesItsOwnTextAndIsNotRepeated)
{
    server.refuseRpc("first", 400, "Support cooldown active: 42");
    server.refuseRpc("second", 404, "Account not found.");
    const auto first = Rpc::send("first", {{"device_id", "forged"}});
    const auto second = Rpc::send("second");

    EXPECT_TRUE(await(second).error().isStaleAccount());
    EXPECT_EQ(await(first).error().status, 400);
    EXPECT_EQ(await(first).error().code, 2);
    EXPECT_EQ(await(first).error().message, "Support cooldown active: 42");
    ASSERT_EQ(server.calls("first").size(), 1);
    // The device id given by the caller is overwritten with the real one.
    EXPECT_EQ(server.calls("first")[0].value("device_id").toString(), DeviceIdentity::deviceId());
}

TEST(SupportCooldown, IsRecognisedOnlyByItsOwnWordsInTheirOwnCase)
{
    const std::pair<QByteArray, std::optional<std::chrono::seconds>> cases[]{
        {R"({"code":8,"message":"support cooldown active: 20","error":{}})", 20s},
        {"support cooldown active:5", 5s},
        {R"({"code":8,"message":"Support Cooldown Active: 3"})", std::nullopt},
        {R"({"code":8,"message":"support cooldown active"})", std::nullopt},
        {R"({"code":8,"message":"auth locked: 60"})", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [body, wait] : cases)
        EXPECT_EQ(SupportRepository::cooldownIn(ServerError::of("x", {.status = 429, .body = body})), wait)
            << body.constData();
}

TEST_F(RpcTest, TimeOutIsRetriedOnceExceptForTheMatchmakingQueue)
{
    server.failNext("wallet_sync", Fate::lost);
    EXPECT_TRUE(await(Rpc::send("wallet_sync")));

    // Five losses are more than either call can use up. At 2500 ms an attempt, "slow" fails after
    // 5000 ms and the matchmaking call after 2500 ms.
    for (const auto& [id, attempts] : {std::pair("slow", 2u), {"matchmaking_queue", 1u}}) {
        server.failNext(id, Fate::lost, 5);
        const auto started = Clock::elapsed();
        EXPECT_TRUE(await(Rpc::send(id)).error().isUnanswered());
        EXPECT_EQ(Clock::elapsed() - started, attempts * 2500ms);
        EXPECT_EQ(server.calls(id).size(), attempts);
    }
}

TEST_F(RpcTest, ReplyForTheLastAccountIsDropped)
{
    // The call leaves with a delay of 1 s and the sign-in with 10 ms, so the account changes while
    // the reply is still on its way.
    server.setLatency(1s);
    const auto late = Rpc::send("wallet_sync");
    server.setLatency(10ms);
    await(AuthRepository::signInAsGuest());
    ASSERT_FALSE(late.isDone());
    EXPECT_FALSE(await(late));
}

TEST_F(RpcTest, NoCallIsRefusedAroundTheExpiryOfAToken)
{
    // 400 steps of 477 ms cover about 191 s, so calls fall shortly before and after a token runs
    // out.
    for (int call = 0; call < 400; ++call) {
        ASSERT_TRUE(await(Rpc::send("wallet_sync"))) << call;
        testClock().advance(477ms);
    }
}

TEST(WeakLinkBanner, ACallEndedWhileItIsHiddenLeavesNothingToWakeFor)
{
    UnstableLinkService::watchCall().cancel();
    EXPECT_EQ(testClock().nextDue(), std::nullopt);
}

TEST(WeakLinkBanner, ShowsAfterFourBusySecondsAndLingers)
{
    const auto& visible = UnstableLinkService::visible();
    auto first = UnstableLinkService::watchCall();
    testClock().advance(3900ms);
    // The second call begins before the first ends, so the busy time runs on. At 4.1 s the banner
    // shows, although the second call is only 0.2 s old.
    auto second = UnstableLinkService::watchCall();
    first.cancel();
    EXPECT_FALSE(visible.value());
    testClock().advance(200ms);
    EXPECT_TRUE(visible.value());

    second.cancel();
    // The banner stays for 450 ms after the last call: still there at 449, gone one later.
    testClock().advance(449ms);
    EXPECT_TRUE(visible.value());
    testClock().advance(1ms);
    EXPECT_FALSE(visible.value());

    // A pin keeps the banner up with no call running, and its release starts the same 450 ms.
    auto pin = UnstableLinkService::pin();
    testClock().advance(1min);
    EXPECT_TRUE(visible.value());
    pin.cancel();
    testClock().advance(450ms);
    EXPECT_FALSE(visible.value());
}
