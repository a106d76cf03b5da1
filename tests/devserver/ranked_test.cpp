/*
 * Plays matches through a server whose clock the tests move by hand, so that minutes and days pass
 * at once. Players queue for a level and send their moves, the clock runs until a phase or the end
 * is reached, and the checks then read the messages each player has kept and the answers to their
 * calls. Two helpers watch whole matches: one compares two players' views at the same instant, the
 * other goes through the messages afterwards. Only the settlement test needs no table and computes
 * its results directly.
 */
#include "devserver/tables/settlement.h"
#include "table_fixture.h"

#include <QRegularExpression>

#include <set>

namespace {

using Ranked = TableFixture;

// The cards named anywhere in the value.
void collectCards(const Json& json, std::set<QByteArray>& cards)
{
    // Whatever has a rank counts as a card. Its encoded text is the key, so a card named twice in
    // a view is held once.
    if (!json["rank"].isAbsent())
        cards.insert(encodeJson(json.raw()));
    // Only an array is asked for its items, and any other value loops over nothing, which ends the
    // recursion at plain values.
    for (const auto& item : json.isArray() ? json.items() : std::vector<Json>())
        collectCards(item, cards);
    for (const auto& member : json.isObject() ? json.members() : std::vector<std::pair<QString, Json>>())
        collectCards(member.second, cards);
}

// Checks the first player's view; the second player only supplies the hand that must stay hidden.
// Callers need ASSERT_NO_FATAL_FAILURE, since a failed ASSERT here leaves only this function.
void expectOnlyOwnAndOpenCards(const TestPlayer& player, const TestPlayer& other)
{
    // Both views must show the same moment. Against an older view of the other hand, a card played
    // since then would count as hidden although it lies open in the trick.
    ASSERT_EQ(player.latest(Op::view)["state"].raw(), other.latest(Op::view)["state"].raw());
    std::set<QByteArray> seen, hidden, open;
    const auto view = player.latest(Op::view);
    collectCards(view, seen);
    collectCards(other.latest(Op::view)["your_hand"], hidden);
    for (const auto& part : {view["your_hand"], view["state"]["current_trick"], view["state"]["burned_card"]})
        collectCards(part, open);
    // Equality is stricter than the check below: a card from a hand that neither of the two holds,
    // such as a third player's, also fails.
    ASSERT_EQ(seen, open);
    ASSERT_TRUE(std::ranges::none_of(hidden, [&](const auto& card) { return seen.contains(card); }));
}

// Walks through the messages in order of arrival and acts on the first one of each phase: it
// checks how long the phase before lasted, then the fields that the new one must or must not have.
// The order of all phases is checked at the end.
void expectHandsRunAsTheClientPresumes(const TestPlayer& player, bool threePlayers)
{
    // The shortest time for which each phase must stay. A longer stay passes, and phases that wait
    // for a player are not listed.
    const std::map<QString, Milliseconds> holds{{"opening_deal", threePlayers ? 3300ms : 4600ms},
                                                {"hakem_reveal", 820ms},
                                                {"trick_reveal", 250ms},
                                                {"trick_collect", 1300ms},
                                                {"hand_end", 4500ms}};
    QStringList phases;
    Milliseconds since{};
    std::optional<int> nextHakem;
    for (const auto& message : player.messages) {
        const auto state = Json(message.body)["state"];
        const auto phase = state["phase"].text();
        // Further messages of the same phase are skipped, so that since stays at the phase's
        // beginning.
        if (phase.isEmpty() || phases.endsWith(phase))
            continue;
        if (!phases.isEmpty() && holds.contains(phases.last()))
            EXPECT_GE(message.arrivedAt - since, holds.at(phases.last())) << phases.last().toStdString();
        phases.append(phase);
        since = message.arrivedAt;

        const bool isFirstDeal = phase == "opening_deal" || phase == "hakem_reveal" || phase == "trump_choice";
        // An equality of two conditions: trump must be missing up to the choice and present in
        // every phase after it.
        EXPECT_EQ(state["trump"].isAbsent(), isFirstDeal || phase == "opening_wait");
        EXPECT_EQ(state["team_tricks"].isAbsent(), threePlayers);
        if (isFirstDeal) {
            EXPECT_EQ(message.body["your_hand"].toArray().size(), 5);
            // The first hand has no forecast and is compared with itself. Later hands must have
            // the hakem worked out at the last hand_end.
            EXPECT_EQ(state["hakem_seat"].required<int>(), nextHakem.value_or(state["hakem_seat"].required<int>()));
        } else if (phase.startsWith("trick_")) {
            EXPECT_EQ(state["current_trick"].items().size(), threePlayers ? 3u : 4u);
        } else if (const auto result = state["last_hand_result"]; phase == "hand_end") {
            EXPECT_EQ(result["scoring_team"].isAbsent(), threePlayers);
            // The negated flag adds 0 or 1: a hakem who keeps the role stays, otherwise it passes
            // to the next seat. From seat 3 of four it goes to (3 + 1) % 4 = 0.
            nextHakem = (state["hakem_seat"].required<int>() + !result["hakem_keeps"].required<bool>())
                % (threePlayers ? 3 : 4);
        }
    }
    // A hand takes at least 7 tricks, which is what a side needs to win it, and at most 17, the
    // number of cards each of three players holds. Since repeats were dropped, every trick appears
    // as one group of three phases.
    static const QRegularExpression order("^(opening_wait opening_deal hakem_reveal trump_choice second_deal "
                                          "(playing trick_reveal trick_collect ){7,17}hand_end )+finished$");
    EXPECT_TRUE(phases.join(' ').contains(order)) << phases.join(' ').toStdString();
}

TEST_F(Ranked, MatchesRunToTheirEndHidingCardsAndPayingWhatIsDue)
{
    struct Case {
        const char* level;
        qint64 fee, prize, cupPrize, cupPenalty;
    };
    for (int round = 0; const auto& [level, fee, prize, cupPrize, cupPenalty] :
                        std::vector<Case>{{"beginner", 250, 500, 50, 20},
                                          {"professional", 2500, 5000, 100, 40},
                                          {"unrivaled", 2500, 5000, 150, 60},
                                          {"unrivaled", 2500, 5000, 150, 60},
                                          {"quendals", 15000, 25000, 250, 130}}) {
        SCOPED_TRACE(level);
        // The number makes new players for each case, so no coins, cups or statistics carry over,
        // even where a level comes twice.
        TestPlayer first(server, QString("first%1").arg(++round));
        TestPlayer second(server, QString("second%1").arg(round));
        for (auto* player : {&first, &second}) {
            // Enough coins for the highest fee of 15'000, and enough cups that the largest penalty
            // stays above zero.
            player->control("account", {{"coins", 20'000}, {"cups", 1000}});
            player->playsByItself = true;
            queue(*player, level);
        }
        for (int step = 0; first.latest(Op::ended).isAbsent(); ++step) {
            // Stops a match that never ends: 20'000 steps of 200 ms are 4000 seconds on the test
            // clock.
            ASSERT_LT(step, 20'000);
            testClock().advance(200ms);
            // Looked at after every step, so a card shown for a moment in the middle of a match is
            // caught too.
            ASSERT_NO_FATAL_FAILURE(expectOnlyOwnAndOpenCards(first, second));
        }

        const bool threePlayers = level == QString("unrivaled");
        expectHandsRunAsTheClientPresumes(first, threePlayers);
        const auto settlements = first.latest(Op::ended)["settlements"].items();
        // Every seat is settled, though only two players queued.
        EXPECT_EQ(settlements.size(), threePlayers ? 3u : 4u);
        // Two partners win at a table of four, a single player at a table of three.
        EXPECT_EQ(std::ranges::count(settlements, true, [](const Json& own) { return own["won"].required<bool>(); }),
                  threePlayers ? 1 : 2);
        for (auto* player : {&first, &second}) {
            const auto settlement = settlementOf(*player);
            // The fee is gone either way and only a winner gets the prize. At the beginner level a
            // winner ends with 20'000 - 250 + 500 = 20'250 and a loser with 19'750.
            const qint64 due = 20'000 - fee + (settlement["won"].required<bool>() ? prize : 0);
            EXPECT_EQ(player->coins(), due);
            EXPECT_EQ(settlement["balances"]["coins"].required<qint64>(), due);
            // The cups that the level's card and the result show, kot or not.
            const qint64 cups = 1000 + (settlement["won"].required<bool>() ? cupPrize : -cupPenalty);
            EXPECT_EQ(settlement["balances"]["cups"].required<qint64>(), cups);
            EXPECT_EQ(settlement["cup_delta"].required<qint64>(), cups - 1000);
            EXPECT_EQ(settlement["stats"]["tables"][level]["games_played"].required<int>(), 1);
            EXPECT_EQ(player->rpc("player_sync")["tutorial_pending"], false);
        }
    }
}

TEST_F(Ranked, PeopleMeetAndEachSeesTheLobbyFromTheirOwnSeat)
{
    EXPECT_EQ(queue(ali), queue(bita));
    ASSERT_TRUE(reachesPhase(ali, "opening_deal"));

    const auto ready = std::ranges::find_if(ali.messages, [](const auto& own) { return own.body["ready"] == true; });
    const auto view = std::ranges::find(ali.messages, Op::view, &MatchMessage::opcode);
    // Compares places in the message list: the lobby must be ready before the first view. The view
    // may follow 3 seconds later at the earliest.
    ASSERT_LT(ready, view);
    EXPECT_GE(view->arrivedAt - ready->arrivedAt, 3s);
    for (const auto& [player, partner] : {std::pair(&ali, "Bita"), {&bita, "Ali"}}) {
        const auto seats = player->latest(Op::lobby)["slots"].items();
        ASSERT_EQ(seats.size(), 4u);
        // The slots are turned for each receiver: index 0 is the player, index 2 the partner, and
        // 1 and 3 are the opponents.
        EXPECT_EQ(seats[0]["user_id"].text(), player->userId());
        EXPECT_EQ(seats[2]["role"].text(), "partner");
        EXPECT_EQ(seats[2]["display_name"].text(), partner);
        EXPECT_NE(seats[1]["user_id"].text(), seats[3]["user_id"].text());
    }
    // Queueing again gives Ali the id of the match they are already in, which the stranger then
    // tries to join.
    EXPECT_EQ(TestPlayer(server, "Stranger").join(queue(ali)), "not in roster");
}

TEST_F(Ranked, TheFeeIsTakenOnceAndComesBackUnlessAMatchIsSettled)
{
    const QJsonObject beginner{{"level_id", "beginner"}};
    // Ways in which a match can end without a settlement: leaving the ready lobby, leaving the
    // queue, staying away for 21 seconds, and the server losing its matches with or without a
    // restart. The fee must come back after each.
    const std::vector<std::function<void()>> ways{
        [&] {
            testClock().advanceUntil([&] { return ali.latest(Op::lobby)["ready"].valueOr(false); }, 1min);
            say(ali, Op::leave);
        },
        [&] { ali.rpc("matchmaking_queue_leave", beginner); },
        [&] {
            ali.disconnect();
            testClock().advance(21s);
        },
        [&] {
            testClock().advance(30s);
            server.forgetMatches();
        },
        [&] {
            testClock().advance(30s);
            server.restart();
            testClock().advance(1s);
        },
    };
    std::set<QString> ids;
    for (const auto& way : ways) {
        const auto id = queue(ali);
        // Asking twice gives the same match, and the balance below shows that only one fee of 250
        // was taken for both calls.
        EXPECT_EQ(queue(ali), id);
        // Each round must open a new match, as the last one is gone once its fee is back.
        EXPECT_TRUE(ids.insert(id).second);
        EXPECT_EQ(ali.coins(), startingCoins - 250);
        way();
        EXPECT_EQ(ali.coins(), startingCoins);
        EXPECT_EQ(ali.join(id), "Match not found");
    }
    EXPECT_EQ(ali.rpc("matchmaking_queue", {{"level_id", "quendals"}})["message"], "insufficient_coins");
}

// The client guides a new player's first match and shows its result without coins or cups.
TEST_F(Ranked, ANewPlayersGuidedFirstMatchCostsPaysAndCountsNothing)
{
    TestPlayer newcomer(server, "Newcomer");
    newcomer.control("skip_tutorial", {{"skipped", false}});
    newcomer.control("account", {{"cups", 30}});
    newcomer.playsByItself = true;
    // Calls the server directly because the answer's entry_fee is needed, and so joins the match
    // in a step of its own.
    const auto matched = newcomer.rpc("matchmaking_queue", {{"level_id", "beginner"}});
    EXPECT_EQ(matched["entry_fee"], 0);
    EXPECT_NE(queue(ali), matched["match_id"].toString()) << "a seasoned player would play for nothing";
    ASSERT_EQ(newcomer.join(matched["match_id"].toString()), "");
    EXPECT_EQ(newcomer.coins(), startingCoins);

    ASSERT_TRUE(reachesEnd(newcomer));
    const auto settlement = settlementOf(newcomer);
    EXPECT_EQ(settlement["payout_coins"].required<qint64>(), 0);
    EXPECT_EQ(settlement["cup_delta"].required<qint64>(), 0);
    const auto synced = Json(newcomer.rpc("player_sync"));
    EXPECT_EQ(synced["balances"]["coins"].required<qint64>(), startingCoins);
    EXPECT_EQ(synced["balances"]["cups"].required<qint64>(), 30);
    EXPECT_EQ(synced["tutorial_pending"].required<bool>(), false);
    // The free match is given once: with the tutorial done, the same level costs its usual fee.
    EXPECT_EQ(newcomer.rpc("matchmaking_queue", {{"level_id", "beginner"}})["entry_fee"], 250);
}

// A kot is paid by no cups beyond the prize: neither the level's card nor the result would show them.
TEST(Settlement, MovesTheCupsThatTheResultShows)
{
    using devserver::Mode;
    // Taken by position, so the expected cups below depend on the order of the levels.
    const auto& beginner = devserver::levels[0];
    const auto& unrivaled = devserver::levels[2];
    struct Case {
        devserver::TableRules rules;
        bool won;
        int kots;
        qint64 cups;
    };
    // Fields left out keep their defaults. With the default mode a win gives 50 cups with or
    // without a kot and a loss takes 20, while guided, exclusive and friendly tables move none,
    // whatever the level says.
    const std::vector<Case> cases{
        {{.level = &beginner}, true, 1, 50},
        {{.level = &beginner}, true, 0, 50},
        {{.level = &beginner}, false, 0, -20},
        {{.level = &beginner, .isGuided = true}, true, 1, 0},
        {{.level = &beginner, .isGuided = true}, false, 0, 0},
        {{.mode = Mode::exclusive, .level = &unrivaled, .entryCoins = 1000}, false, 0, 0},
        {{.mode = Mode::exclusive, .level = &unrivaled, .prizeCoins = 2000}, true, 1, 0},
        {{.mode = Mode::friendly, .level = &beginner}, true, 1, 0},
    };
    for (int index = 0; const auto& [rules, won, kots, cups] : cases) {
        // The cases have no names, so the index tells which one failed.
        SCOPED_TRACE(index++);
        EXPECT_EQ(devserver::Settlement::of("m", rules, won, {.kotsMade = kots}).cupDelta, cups);
    }
}

TEST_F(Ranked, ARefusedPlayGetsAViewAndAGoodOneIsConfirmedAfterItsFlight)
{
    queue(ali);
    ASSERT_TRUE(testClock().advanceUntil([&] { return isAtTurn(ali, "playing"); }, 5min));
    say(ali, Op::playCard, {{"suit", "hearts"}, {"rank", 99}});
    EXPECT_EQ(errorOf(ali), "invalid_card");
    // The view must come last, after the error, so that the player's latest picture is again the
    // server's.
    EXPECT_EQ(ali.messages.back().opcode, Op::view);

    const auto held = [&] { return ali.latest(Op::view)["your_hand"].items().size(); };
    ali.playsByItself = true;
    // Gives Ali, who now plays unaided, an occasion to play. The card must still be in the hand
    // after 230 ms and gone from it after 260 ms.
    say(ali, Op::sync);
    testClock().advance(230ms);
    EXPECT_EQ(held(), 13u);
    testClock().advance(30ms);
    EXPECT_EQ(held(), 12u);
}

TEST_F(Ranked, ASlamCostsOneThenTwoAsAndDealsAgain)
{
    TestPlayer cyrus(server, "Cyrus");
    const std::array players{&ali, &bita, &cyrus};
    for (auto* player : players)
        queue(*player, "unrivaled");
    ASSERT_TRUE(reachesPhase(cyrus, "trump_choice"));
    // The first star gives the pointer in the array, the second the player. Someone is found
    // because the phase has just been reached and waits for the hakem.
    auto& hakem = **std::ranges::find_if(players, [](auto* player) { return isAtTurn(*player, "trump_choice"); });
    hakem.control("account", {{"as", 5}});

    // From 5, the first slam takes 1 and leaves 4, the second takes 2 and leaves 2. A third is
    // refused by the limit.
    for (const int left : {4, 2}) {
        const auto before = hakem.latest(Op::view)["your_hand"].raw();
        say(hakem, Op::slam);
        EXPECT_EQ(stateOf(hakem)["phase"].text(), "slam_collect");
        EXPECT_EQ(hakem.latest(Op::view)["balances"]["as"].required<int>(), left);
        ASSERT_TRUE(reachesPhase(hakem, "trump_choice"));
        EXPECT_NE(hakem.latest(Op::view)["your_hand"].raw(), before);
    }
    say(hakem, Op::slam);
    EXPECT_EQ(errorOf(hakem), "slam_limit");

    say(hakem, Op::nameTrump, {{"suit", "clubs"}});
    // The second naming must change nothing; the last line of the test still finds clubs.
    say(hakem, Op::nameTrump, {{"suit", "hearts"}});
    say(ali, Op::dealShown);
    say(bita, Op::dealShown);
    // Two of three reports are not enough. The clock stands still here, so it is the third report
    // that starts the play.
    EXPECT_EQ(stateOf(ali)["phase"].text(), "second_deal");
    say(cyrus, Op::dealShown);
    EXPECT_EQ(stateOf(ali)["phase"].text(), "playing");
    EXPECT_EQ(stateOf(ali)["trump"].text(), "clubs");
}

TEST_F(Ranked, AMatchGoesOnWithoutAnAbsentPlayerAndKeepsTheResult)
{
    const auto id = queue(ali);
    ASSERT_TRUE(reachesPhase(ali, "playing"));
    // Once play has begun, leaving the queue must not end the match; the calls below still find
    // it.
    ali.rpc("matchmaking_queue_leave", {{"level_id", "beginner"}});
    // The match ties the account to one device, so another one neither holds the lock nor may
    // queue.
    EXPECT_EQ(ali.rpc("gameplay_lock_status", {{"device_id", "other"}})["is_holder"], false);
    EXPECT_EQ(ali.rpc("matchmaking_queue", {{"level_id", "beginner"}, {"device_id", "other"}})["status"], "locked");
    ali.rpc("gameplay_lock_release");
    ali.disconnect();
    testClock().advance(1min);
    EXPECT_EQ(ali.rpc("player_resume")["match_id"], id);
    EXPECT_EQ(ali.rpc("player_resume")["phase"], "playing");

    testClock().advance(1h);
    const auto status = ali.rpc("active_match_status", {{"match_id", id}});
    EXPECT_EQ(status["finished"], true);
    // A win is told as the whole prize with the fee not taken off, a loss as the fee.
    EXPECT_EQ(status["coin_delta"], status["won"].toBool() ? 500 : -250);
    EXPECT_EQ(ali.rpc("gameplay_lock_status")["locked"], false);
    EXPECT_EQ(ali.rpc("player_sync")["match_results"].toArray().size(), 1);
    // The result is offered at every sync until it is acknowledged, so a player who was away
    // cannot miss it.
    ali.rpc("match_result_ack", {{"id", id}});
    EXPECT_EQ(ali.rpc("player_sync")["match_results"], QJsonArray());
}

TEST_F(Ranked, AForfeitLosesTheFeeAndABotPlaysOnForTheOthers)
{
    const auto id = queue(ali);
    queue(bita);
    // Without this, nobody would answer for Bita's seat promptly and the match would depend on
    // time limits.
    bita.playsByItself = true;
    ASSERT_TRUE(reachesPhase(ali, "playing"));
    say(ali, Op::leave);
    EXPECT_EQ(ali.rpc("player_resume")["active"], false);
    // The match itself goes on, so the refusal differs from the "Match not found" of one that is
    // gone.
    EXPECT_EQ(ali.join(id), "not in roster");

    ASSERT_TRUE(reachesEnd(bita));
    // Leaving after play has begun keeps the fee, unlike leaving the lobby, and the match counts
    // as played.
    EXPECT_EQ(ali.coins(), startingCoins - 250);
    EXPECT_EQ(Json(ali.rpc("player_sync"))["stats"]["total"]["total_games"].required<int>(), 1);
}

TEST_F(Ranked, ChatIsEchoedAndItsUnlockIsPaidOnce)
{
    queue(ali);
    queue(bita);
    ASSERT_TRUE(reachesPhase(ali, "opening_deal"));
    const QJsonObject emoji{{"kind", "emoji"}, {"emoji_id", "emoji_3"}};
    say(ali, Op::chat, emoji);
    EXPECT_EQ(errorOf(ali), "chat_locked");
    say(ali, Op::chat, {{"kind", "quick_message"}, {"message_id", "general_salam"}});
    EXPECT_EQ(ali.latest(Op::chat)["message_id"].text(), "general_salam");

    say(ali, Op::chat, {{"kind", "unlock_emoji"}});
    // Sent twice on purpose: the balance at the end has room for the fee of 250 and a single
    // unlock of 200.
    say(ali, Op::chat, {{"kind", "unlock_emoji"}});
    say(ali, Op::chat, emoji);
    EXPECT_EQ(bita.latest(Op::chat)["emoji_id"].text(), "emoji_3");
    EXPECT_EQ(ali.coins(), startingCoins - 250 - 200);
}

TEST_F(Ranked, GiftsCostCoinsAndAreLimitedForAMatchAndADay)
{
    const QJsonObject apple{{"gift_id", "apple"}, {"target_seat", 2}};
    for (int match = 0; match < 4; ++match) {
        // Drops the last match's messages, so that its phases and errors cannot be taken for those
        // of this one.
        ali.messages.clear();
        queue(ali);
        queue(bita);
        ASSERT_TRUE(reachesPhase(ali, "opening_deal"));
        for (int gift = 0; gift < 5; ++gift)
            say(ali, Op::gift, apple);
        // The limit for a match stops the gifts in the first three matches, the one for the day in
        // the fourth. Of 20 tries 12 go through.
        EXPECT_EQ(errorOf(ali), match < 3 ? "gift_limit_match" : "gift_limit_daily");
        server.forgetMatches();
    }
    // Only the gifts are missing, 12 * 200 = 2400 coins, since forgetting a match gives its fee
    // back.
    EXPECT_EQ(ali.coins(), startingCoins - 12 * 200);
    EXPECT_EQ(Json(bita.rpc("player_sync"))["gifts"]["counts"]["apple"].required<int>(), 12);
    EXPECT_EQ(ali.rpc("gift_quota")["daily_blocked"], true);
    testClock().advance(24h);
    EXPECT_EQ(ali.rpc("gift_quota")["daily_blocked"], false);
}

} // namespace
