/*
 * Pins down how the text of a failed reply becomes a set of refusals, a code, a message and
 * sometimes a wait. ServerError::of reads an HTTP reply, while refusalIn reads an answered reply
 * that carries its own error word. Both fill the same kind of error, but some words count in only
 * one of them. One reply can mean several things at once, so whole sets are compared.
 */
#include "core/net/http.h"
#include "services/backend/server_result.h"

#include <gtest/gtest.h>

using enum ServerRefusal;
using Refusals = std::set<ServerRefusal>;

TEST(ServerRefusal, RepliesAreReadOnceIntoWhatTheyRefuse)
{
    // A specific refusal often comes with its general one, as "vip required" gives both vip and
    // vipRequired. The case of the letters can matter: "RPC Function Not Found" is still notFound
    // but no longer missingProcedure.
    const std::tuple<int, QByteArray, Refusals> cases[]{
        {404, R"({"code":5,"message":"RPC function not found"})", {missingProcedure, notFound}},
        // Only the server's own refusal of an unknown id means that it lacks the procedure.
        {400, R"({"code":3,"message":"RPC function not found"})", {notFound}},
        {404, R"({"code":5,"message":"RPC Function Not Found"})", {notFound}},
        {404, R"({"code":5,"message":"Account not found."})", {accountNotFound, notFound}},
        {401, R"({"code":16,"message":"Invalid credentials."})", {invalidCredentials}},
        {500, R"({"code":13,"message":"insert violates foreign key constraint"})", {accountStorageMissing}},
        {409, R"({"code":6,"message":"Device ID already in use."})", {alreadyExists}},
        {400, R"({"code":3,"message":"vip required","error":{}})", {vip, vipRequired}},
        {400, R"({"code":3,"message":"Match not found"})", {notFound, matchGone}},
        {400, R"({"code":3,"message":"verification code expired"})", {verificationCodeRefused, otpExpired}},
        {400,
         R"({"code":3,"message":"username already registered","error":"username already registered"})",
         {alreadyExists, alreadyRegistered, usernameTaken}},
        {400, R"({"code":3,"message":"insufficient coins"})", {insufficient}},
        // Words that stand only for themselves in an answered reply mean nothing here.
        {400, R"({"code":3,"message":"invalid"})", {}},
        // A body that is not the server's error is read whole.
        {400, R"({"error":"gameplay_locked"})", {gameplayLocked}},
        {401, "Missing or invalid token\n", {}},
        {502, "", {}},
    };
    for (const auto& [status, body, refusals] : cases) {
        const auto error = ServerError::of("rpc/x", {.status = status, .body = body});
        EXPECT_EQ(error.refusals, refusals) << body.constData();
        EXPECT_EQ(error.status, status) << body.constData();
        EXPECT_FALSE(error.wait) << body.constData();
    }
}

TEST(ServerRefusal, TheCodeAndTheWordsAreKeptForTheLog)
{
    // A code is taken only from a number, so "3" in quotes reads as 0. A body without the server's
    // error form becomes the message as a whole, with the line break at its end trimmed.
    const std::tuple<QByteArray, int, QString> cases[]{
        {R"({"code":3,"message":"vip required","error":{}})", 3, "vip required"},
        {R"({"code":"3","message":"vip required"})", 0, "vip required"},
        {R"({"error":"gameplay_locked"})", 0, R"({"error":"gameplay_locked"})"},
        {"Missing or invalid token\n", 0, "Missing or invalid token"},
    };
    for (const auto& [body, code, message] : cases) {
        const auto error = ServerError::of("rpc/x", {.status = 400, .body = body});
        EXPECT_EQ(error.code, code) << body.constData();
        EXPECT_EQ(error.message, message) << body.constData();
    }
    EXPECT_EQ(ServerError::of("rpc/x", {.status = 400, .body = R"({"code":3,"message":"vip required"})"}).logText(),
              "HTTP 400, code 3: vip required");
}

TEST(ServerRefusal, WaitsComeOnlyWithTheirOwnLabel)
{
    // A wait needs the label, a colon and a number; the blank is optional. A wait of 0 s is still
    // a wait, unlike nullopt. "auth locked" alone gives neither wait nor refusal. The support
    // label counts in lower case only: with a capital S just otpCooldown is left, without its 20
    // s.
    const std::tuple<QByteArray, Refusals, std::optional<std::chrono::seconds>> cases[]{
        {R"({"code":8,"message":"Auth locked: 90"})", {authLocked}, 90s},
        {R"({"code":8,"message":"auth locked:0"})", {authLocked}, 0s},
        {R"({"code":8,"message":"auth locked"})", {}, std::nullopt},
        {R"({"code":8,"message":"support cooldown active: 20"})", {supportCooldown, otpCooldown}, 20s},
        {R"({"code":8,"message":"Support cooldown active: 20"})", {otpCooldown}, std::nullopt},
    };
    for (const auto& [body, refusals, wait] : cases) {
        const auto error = ServerError::of("rpc/x", {.status = 429, .body = body});
        EXPECT_EQ(error.refusals, refusals) << body.constData();
        EXPECT_EQ(error.wait, wait) << body.constData();
    }
}

TEST(ServerRefusal, ARefusalInAnAnsweredReplyIsReadLikeAnyOther)
{
    // The display name refusals need the exact word. "Inappropriate" and "name inappropriate"
    // still give the general refusal, but not the one for names. "invalid" has a meaning here,
    // although the same word in an HTTP error has none.
    const std::pair<const char*, Refusals> cases[]{
        {"inappropriate", {inappropriate, displayNameInappropriate}},
        {"Inappropriate", {inappropriate}},
        {"name inappropriate", {inappropriate}},
        {"not_enough_as", {notEnoughAs, displayNameNotEnoughAs}},
        {"invalid", {displayNameInvalid}},
        {"not_enough_coins", {notEnoughCoins}},
    };
    for (const auto& [words, refusals] : cases) {
        const auto error = refusalIn(Json(QJsonObject{{"ok", false}, {"error", words}}));
        EXPECT_EQ(error.refusals, refusals) << words;
        EXPECT_EQ(error.message, words);
    }
    // A reply that fails without an error word gives no refusal, and reading it is no failure in
    // itself.
    EXPECT_TRUE(refusalIn(Json(QJsonObject{{"ok", false}})).refusals.empty());
}

TEST(ServerRefusal, OnlyTheServersWordsAreRead)
{
    for (const auto failure : {HttpResponse::Failure::timedOut, HttpResponse::Failure::unreachable}) {
        // The path is bait: it holds words that would be refusals in a reply. With no answer from
        // the server the set must stay empty, so the path is not searched.
        const auto error = ServerError::of("rpc/vip_not_found_already_exists", {.failure = failure});
        EXPECT_TRUE(error.refusals.empty());
        EXPECT_TRUE(error.isUnanswered());
    }
    EXPECT_TRUE(ServerError::noSession().refusals.empty());
}
