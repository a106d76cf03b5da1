/*
 * Plays through the tables that a player opens for others: the exclusive ones, which cost an entry
 * in coins, and the friendly period rooms, which cost nothing. The fixture makes both players VIP,
 * meet() seats them at one table and start() carries that table into play. Bots fill empty seats
 * only as time passes, so tests move the clock before the host can start. The checks cover who may
 * start or close a table, how an absence ends it and where the coins go.
 */
#include "table_fixture.h"

namespace {

class PrivateTables : public TableFixture {
protected:
    PrivateTables()
    {
        // Hosting is refused with "vip required" otherwise, so this must come before any test
        // opens a table.
        ali.control("vip", {{"days", 1}});
        bita.control("vip", {{"days", 1}});
    }

    // Ali hosts, and Bita joins by the number.
    QString meet(bool friendly)
    {
        // Creating and joining are both done twice and must return the same table each time, so a
        // repeated request opens no second one. Tests may therefore call meet() again and still be
        // at the same match.
        const QJsonObject terms{{"hand_count", 3}, {"entry_coins", 1000}};
        const auto created = ali.rpc(friendly ? "period_room_create" : "exclusive_table_create", terms);
        // The friendly join reads code and the exclusive one table_number; sending both lets one
        // object serve either kind.
        const QJsonObject number{{"code", created["room_code"]}, {"table_number", created["table_number"]}};
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_EQ(ali.rpc(friendly ? "period_room_create" : "exclusive_table_create", terms), created);
            EXPECT_EQ(bita.rpc(friendly ? "period_room_join" : "exclusive_table_join", number), created);
        }
        const auto id = created["match_id"].toString();
        EXPECT_EQ(ali.join(id), "");
        EXPECT_EQ(bita.join(id), "");
        return id;
    }

    QString start(bool friendly)
    {
        // Needs a table that has not begun. The 30 seconds let bots take the seats that two
        // players leave empty, since a start is refused until the table is full.
        const auto id = meet(friendly);
        ali.playsByItself = bita.playsByItself = true;
        testClock().advance(30s);
        say(ali, Op::start);
        EXPECT_TRUE(reachesPhase(ali, "playing"));
        return id;
    }
};

TEST_F(PrivateTables, RefusalsUseTheWordsThatTheClientKnows)
{
    TestPlayer guest(server, "Guest");
    // This one table serves several refusals below: its number is unknown among period rooms, its
    // level bars the guest, and having it open locks ali out of hosting another.
    const auto number = ali.rpc("exclusive_table_create", {{"min_level", 3}})["table_number"].toString();
    EXPECT_EQ(guest.refusalOf("exclusive_table_create"), "vip required");
    EXPECT_EQ(guest.refusalOf("period_room_create"), "vip required");
    EXPECT_EQ(guest.refusalOf("period_room_join", {{"code", number}}), "table not found");
    EXPECT_EQ(guest.refusalOf("exclusive_table_join", {{"table_number", number}}), "level_too_low");
    EXPECT_EQ(ali.refusalOf("period_room_create"), "gameplay_locked");
    EXPECT_EQ(bita.refusalOf("exclusive_table_create", {{"entry_coins", 6000}}), "insufficient_coins");
    EXPECT_EQ(bita.refusalOf("exclusive_table_create", {{"entry_coins", -1000}}), "invalid entry_coins");
    EXPECT_EQ(bita.refusalOf("period_room_create", {{"max_players", 3}, {"hand_count", 7}}), "invalid hand_count");
    EXPECT_EQ(bita.refusalOf("period_room_create", {{"table_id", "table3"}}), "table design not owned");
    // The design is sold as game-table-3 but chosen as table3, so a subscription to the first must
    // unlock the second.
    bita.control("entitlements", {{"table_subscriptions", QJsonObject{{"game-table-3", "2099-01-01T00:00:00Z"}}}});
    EXPECT_EQ(bita.refusalOf("period_room_create", {{"table_id", "table3"}}), "");
}

TEST_F(PrivateTables, OnlyTheHostStartsAndOnlyAFullTable)
{
    meet(true);
    // Straight after the meeting there are seats left, which even the host cannot start with. A
    // minute later the table is full, and bita is refused for not being the host.
    say(ali, Op::start);
    EXPECT_EQ(errorOf(ali), "table_not_full");
    testClock().advance(1min);
    say(bita, Op::start);
    EXPECT_EQ(errorOf(bita), "not_host");

    // A late friend takes a bot's seat.
    TestPlayer late(server, "Late");
    late.control("vip", {{"days", 1}});
    late.join(
        late.rpc("period_room_join", {{"code", ali.latest(Op::lobby)["room_code"].text()}})["match_id"].toString());
    // The seat is taken over from a bot, so the table stays full and the host can start at once.
    // The newcomer is then told the same lobby as the others.
    say(ali, Op::start);
    EXPECT_TRUE(late.latest(Op::lobby)["ready"].required<bool>());
    EXPECT_FALSE(late.latest(Op::lobby)["is_host"].required<bool>());
    EXPECT_TRUE(reachesEnd(late));
    EXPECT_EQ(late.latest(Op::ended)["mode"].text(), "period");
    EXPECT_EQ(late.coins(), startingCoins);
}

TEST_F(PrivateTables, OnlyTheHostsCloseCallClosesTheTable)
{
    // The id is kept from the first meeting, and the second one returns the same table, so closing
    // by this id ends the match that bita is seated in.
    const QJsonObject table{{"match_id", meet(false)}};
    EXPECT_EQ(bita.rpc("exclusive_table_close", table)["ok"], false);
    EXPECT_EQ(ali.rpc("player_resume")["active"], true);
    meet(false);
    EXPECT_EQ(ali.rpc("exclusive_table_close", table)["ok"], true);
    ASSERT_TRUE(reachesEnd(bita));
    EXPECT_EQ(bita.latest(Op::ended)["reason"].text(), "host_left");
    // The host closed the table before play, so both entries must have come back.
    EXPECT_EQ(ali.coins() + bita.coins(), 2 * startingCoins);
}

TEST_F(PrivateTables, ATableHostedByABotStartsAndPaysItsPrize)
{
    const auto rows = Json(ali.rpc("exclusive_table_list", {{"max_players", 3}}))["tables"].items();
    for (const auto& each : rows)
        EXPECT_LE(each["hand_count"].required<int>(), 5) << "seven hands are for four players";
    const auto row = rows.at(0);
    EXPECT_FALSE(row["host_name"].text().isEmpty());
    ali.playsByItself = true;
    // Starting above zero lets a loss of cups show as well as a gain.
    ali.control("account", {{"cups", 500}});
    ali.join(ali.rpc("exclusive_table_join", {{"table_number", row["table_number"].text()}})["match_id"].toString());
    ASSERT_TRUE(reachesEnd(ali));
    // The entry is 1000 and the prize twice that, so a win leaves 2000 - 1000 = 1000 more than
    // before, and a defeat 1000 less.
    EXPECT_EQ(ali.coins(), startingCoins + (settlementOf(ali)["won"].required<bool>() ? 1000 : -1000));
    // Its result shows coins alone.
    EXPECT_EQ(settlementOf(ali)["cup_delta"].required<qint64>(), 0);
    EXPECT_EQ(Json(ali.rpc("player_sync"))["balances"]["cups"].required<qint64>(), 500);
}

TEST_F(PrivateTables, PlayWaitsForADisconnectedPlayerButNotForEver)
{
    const auto id = start(false);
    bita.disconnect();
    // A minute is not long enough for the absence to end the match: play is held, and the view
    // names who is missing.
    testClock().advance(1min);
    EXPECT_TRUE(ali.latest(Op::view)["held"].required<bool>());
    EXPECT_EQ(ali.latest(Op::view)["disconnected"].items().at(0)["name"].text(), "Bita");

    // Cleared so that the lobby read below is one sent after the return, not one left from before.
    bita.messages.clear();
    EXPECT_EQ(bita.join(id), "");
    EXPECT_TRUE(bita.latest(Op::lobby)["ready"].required<bool>());
    EXPECT_TRUE(reachesPhase(ali, "hand_end"));

    // This time nobody comes back. The one who stayed gets the entry returned, and the one who
    // left loses it.
    bita.disconnect();
    ASSERT_TRUE(reachesEnd(ali));
    EXPECT_EQ(ali.latest(Op::ended)["reason"].text(), "player_disconnected");
    EXPECT_EQ(ali.coins(), startingCoins);
    EXPECT_EQ(bita.coins(), startingCoins - 1000);
}

TEST_F(PrivateTables, AFriendlyTableClosesWithNoticeWhenSomeoneLeaves)
{
    const auto id = start(true);
    // Once play has begun, even the host can no longer close the table by this call.
    EXPECT_EQ(ali.rpc("period_room_close", {{"match_id", id}})["ok"], false);
    say(bita, Op::leave);
    // Leaving does not end the match at once: those who stay first see a notice with the name, and
    // the end follows within ten seconds.
    EXPECT_EQ(ali.latest(Op::view)["closing"]["name"].text(), "Bita");
    testClock().advance(10s);
    EXPECT_EQ(ali.latest(Op::ended)["reason"].text(), "player_left");
}

TEST_F(PrivateTables, TheStartIsReadyFirstAndPlayBeginsOnlyAfterTheCountdown)
{
    ali.join(ali.rpc("period_room_create", {{"hand_count", 3}})["match_id"].toString());
    // A friend has time to come by the code before the first bot sits down.
    testClock().advance(10s);
    EXPECT_EQ(ali.latest(Op::lobby)["humans_found"].valueOr(0), 1);
    EXPECT_EQ(std::ranges::count_if(ali.latest(Op::lobby)["slots"].items(),
                                    [](const Json& slot) { return slot["is_found"].valueOr(false); }),
              1);

    testClock().advance(30s);
    // Emptied so that front() is the first answer to the start, from which the countdown is
    // measured.
    ali.messages.clear();
    say(ali, Op::start);
    ASSERT_FALSE(ali.messages.empty());
    EXPECT_EQ(ali.messages.front().opcode, Op::lobby);
    EXPECT_TRUE(ali.latest(Op::lobby)["ready"].required<bool>());
    // The two steps lie on either side of three seconds: nothing at 2900 ms, and a view by 3100
    // ms. The arrival times then confirm that no view came early.
    testClock().advance(2900ms);
    EXPECT_TRUE(ali.latest(Op::view).isAbsent()) << "no view during the countdown";
    testClock().advance(200ms);
    ASSERT_FALSE(ali.latest(Op::view).isAbsent());
    const auto started = std::ranges::find(ali.messages, Op::view, &MatchMessage::opcode)->arrivedAt;
    EXPECT_GE(started - ali.messages.front().arrivedAt, 3s);

    // Whoever comes back during the play is told the lobby, as one who joins it.
    ali.messages.clear();
    say(ali, Op::sync);
    EXPECT_TRUE(ali.latest(Op::lobby)["ready"].required<bool>());
}

TEST_F(PrivateTables, APrivateTableIsListedAsPrivateBesideTheBotsTables)
{
    ali.rpc("exclusive_table_create", {{"is_private", true}, {"max_players", 3}, {"entry_coins", 2000}});
    const auto rows = Json(bita.rpc("exclusive_table_list", {{"max_players", 3}}))["tables"].items();
    EXPECT_GE(rows.size(), 3);
    const auto own = std::ranges::find(rows, "Ali", [](const Json& row) { return row["host_name"].text(); });
    ASSERT_NE(own, rows.end());
    EXPECT_TRUE((*own)["is_private"].required<bool>());
    // Two entries of 2000 make the prize of 4000.
    EXPECT_EQ((*own)["prize_coins"].valueOr(0), 4000);
    // Exactly one row may be private, so the bots' tables are the other size - 1.
    EXPECT_EQ(std::ranges::count_if(rows, [](const Json& row) { return !row["is_private"].valueOr(false); }),
              std::ssize(rows) - 1);
}

TEST_F(PrivateTables, AHostCanForbidTheSlam)
{
    ali.join(ali.rpc("exclusive_table_create", {{"allows_hitting", false}})["match_id"].toString());
    testClock().advance(30s);
    say(ali, Op::start);
    // The slam is tried while the trump is being chosen, and the refusal must name the host's rule
    // and not a wrong moment.
    ASSERT_TRUE(reachesPhase(ali, "trump_choice"));
    say(ali, Op::slam);
    EXPECT_EQ(errorOf(ali), "slam_not_allowed");
}

} // namespace
