/*
 * Plays through unions, ranking boards and season prizes by calling the server's procedures as its
 * players. Control calls set balances and scores directly where a test needs them, and a restart
 * in the middle shows what is kept. Refusals are compared by their exact message, with an empty
 * one for success.
 */
#include "devserver/table_fixture.h"

class CommunityServer : public TableFixture {
protected:
    // Founding costs coins, so the account is filled first; without that the server answers
    // "insufficient coins".
    QString found(TestPlayer& founder)
    {
        founder.control("account", {{"coins", 60'000}});
        return founder.rpc("union_create", {{"name", "Lions"}, {"idempotency_key", "one"}})["union_id"].toString();
    }
};

TEST_F(CommunityServer, ChecksWhoMayChangeWhichRole)
{
    TestPlayer cyrus(server, "Cyrus");
    const auto id = found(ali);
    const auto give = [&](TestPlayer& actor, const TestPlayer& subject, const char* role) {
        return actor.refusalOf("union_member_update",
                               {{"union_id", id}, {"user_id", subject.userId()}, {"role", role}});
    };
    bita.rpc("union_join", {{"union_id", id}});
    EXPECT_EQ(give(ali, cyrus, "admin"), "member not found");
    cyrus.rpc("union_join", {{"union_id", id}});

    // Bita is still a plain member here. The next step makes her an admin, and the same removal
    // then succeeds below, so the order of these lines matters.
    EXPECT_EQ(give(bita, cyrus, "remove"), "permission denied");
    EXPECT_EQ(give(ali, bita, "admin"), "");
    EXPECT_EQ(give(bita, bita, "owner"), "cannot modify self");
    EXPECT_EQ(give(bita, ali, "member"), "cannot demote owner");
    EXPECT_EQ(give(bita, cyrus, "owner"), "permission denied");
    EXPECT_EQ(bita.refusalOf("union_delete"), "permission denied");
    EXPECT_EQ(give(bita, cyrus, "remove"), "");
    EXPECT_EQ(cyrus.rpc("union_state")["is_member"], false);

    // Handing over ownership takes it from Ali, and the restart shows that this was stored. Cyrus
    // is out by then, so when the new owner's account is deleted Ali is the one member left to
    // inherit.
    EXPECT_EQ(give(ali, bita, "owner"), "");
    server.restart();
    EXPECT_EQ(ali.rpc("union_state")["is_owner"], false);
    bita.control("delete_account");
    EXPECT_EQ(ali.rpc("union_state")["is_owner"], true);
}

TEST_F(CommunityServer, RefusesWhatTheRulesOfUnionsForbid)
{
    const auto id = found(ali);
    ali.rpc("union_update", {{"name", "Lions"}, {"membership_open", false}});
    EXPECT_EQ(bita.refusalOf("union_join", {{"union_id", id}}), "membership closed");
    EXPECT_EQ(ali.refusalOf("union_join", {{"union_id", "union-1"}}), "already in union");
    // A name of spaces alone counts as none.
    EXPECT_EQ(ali.refusalOf("union_update", {{"name", " "}}), "name required");
    EXPECT_EQ(ali.refusalOf("union_update", {{"name", QString(33, 'x')}}), "name too long");
    EXPECT_EQ(bita.refusalOf("union_create", {{"name", "Poor"}, {"idempotency_key", "two"}}), "insufficient coins");
    EXPECT_EQ(bita.coins(), startingCoins);
}

TEST_F(CommunityServer, AWonMatchMovesTheBoardsAndTheUnion)
{
    found(ali);
    ali.playsByItself = true;
    // Who wins is not fixed, so matches go on until the first win, before which total_wins is
    // absent. The assertion leaves the test if a match does not end. Stopping at the first win is
    // what makes the union's total exactly 1.
    do {
        ali.messages.clear();
        queue(ali);
        ASSERT_TRUE(reachesEnd(ali));
    } while (Json(ali.rpc("player_sync"))["stats"]["total"]["total_wins"].isAbsent());

    for (const auto* period : {"weekly", "overall"}) {
        const auto own = Json(ali.rpc("ranking_list", {{"period", period}}))["owner"];
        EXPECT_GT(own["score"].valueOr(0), 0) << period;
        EXPECT_GT(own["rank"].valueOr(0), 0) << period;
    }
    EXPECT_EQ(ali.rpc("union_state")["total_wins"], 1);
}

TEST_F(CommunityServer, TheEndOfASeasonPaysItsPrizesOnce)
{
    ali.control("ranking_score", {{"cups", 9'000}});
    testClock().advance(24h);
    // Asking twice must neither pay again nor lose the reward: both answers list one daily prize,
    // and the wallet below holds 300 cups, a single payment.
    for (int poll = 0; poll < 2; ++poll) {
        const auto rewards = Json(ali.rpc("ranking_pending"))["rewards"].items();
        EXPECT_EQ(std::ranges::count(rewards, "daily", [](const Json& one) { return one["period"].text(); }), 1);
    }
    EXPECT_EQ(Json(ali.rpc("wallet_sync"))["balances"]["cups"].valueOr(0), 300);
    // The new season starts from 0; the fallback of -1 keeps a missing score from passing for it.
    EXPECT_EQ(Json(ali.rpc("ranking_list", {{"period", "daily"}}))["owner"]["score"].valueOr(-1), 0);
}
