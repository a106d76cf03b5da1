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
    EXPECT_EQ(await(Rpc::call("wallet_sync")).error().text, "no valid session");
    EXPECT_TRUE(server.calls("wallet_sync").empty());
}

TEST_F(RpcTest, RefusalCarriesItsOwnTextAndIsNotRepeated)
{
    server.refuseRpc("first", 400, "Support cooldown active: 42");
    server.refuseRpc("second", 404, "Account not found.");
    const auto first = Rpc::send("first", {{"device_id", "forged"}});
    const auto second = Rpc::send("second");

    EXPECT_TRUE(await(second).error().isStaleAccount());
    EXPECT_TRUE(await(first).error().text.startsWith("rpc/first HTTP 400: {"));
    EXPECT_EQ(await(first).error().numberAfter("support cooldown active", Qt::CaseInsensitive), 42);
    ASSERT_EQ(server.calls("first").size(), 1);
    EXPECT_EQ(server.calls("first")[0].value("device_id").toString(), DeviceIdentity::deviceId());
}

TEST(SupportCooldown, IsRecognisedOnlyByItsOwnWordsInTheirOwnCase)
{
    const std::pair<const char*, std::optional<std::chrono::seconds>> cases[]{
        {"rpc/support_ticket_create HTTP 429: {\"message\":\"support cooldown active: 20\"}", 20s},
        {"support cooldown active:5", 5s},
        {"Support Cooldown Active: 3", std::nullopt},
        {"support cooldown active", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, wait] : cases)
        EXPECT_EQ(SupportRepository::cooldownIn({.status = 429, .text = text}), wait) << text;
}

TEST_F(RpcTest, TimeOutIsRetriedOnceExceptForTheMatchmakingQueue)
{
    server.failNext("wallet_sync", Fate::lost);
    EXPECT_TRUE(await(Rpc::send("wallet_sync")));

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
    server.setLatency(1s);
    const auto late = Rpc::send("wallet_sync");
    server.setLatency(10ms);
    await(AuthRepository::signInAsGuest());
    ASSERT_FALSE(late.isDone());
    EXPECT_FALSE(await(late));
}

TEST_F(RpcTest, NoCallIsRefusedAroundTheExpiryOfAToken)
{
    for (int call = 0; call < 400; ++call) {
        ASSERT_TRUE(await(Rpc::send("wallet_sync"))) << call;
        testClock().advance(477ms);
    }
}

TEST(WeakLinkBanner, ShowsAfterFourBusySecondsAndLingers)
{
    const auto& visible = UnstableLinkService::visible();
    auto first = UnstableLinkService::watchCall();
    testClock().advance(3900ms);
    auto second = UnstableLinkService::watchCall();
    first.cancel();
    EXPECT_FALSE(visible.value());
    testClock().advance(200ms);
    EXPECT_TRUE(visible.value());

    second.cancel();
    testClock().advance(449ms);
    EXPECT_TRUE(visible.value());
    testClock().advance(1ms);
    EXPECT_FALSE(visible.value());

    auto pin = UnstableLinkService::pin();
    testClock().advance(1min);
    EXPECT_TRUE(visible.value());
    pin.cancel();
    testClock().advance(450ms);
    EXPECT_FALSE(visible.value());
}
