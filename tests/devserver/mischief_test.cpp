/*
 * Throws thousands of random calls, messages, disconnects and pauses at one server from three
 * players, then checks that nobody is stuck in a match and that every coin is accounted for. The
 * generator has a fixed seed, so the choices come in the same sequence on each run. Coins are
 * compared with a sum that coinsDue() builds from the results the server itself reports.
 */
#include "core/logging/app_logger.h"
#include "devserver/procedures/family.h"
#include "table_fixture.h"

#include <QRandomGenerator>

namespace {

using Mischief = TableFixture;

// What the player's coins must be, by the results that the server has reported.
qint64 coinsDue(TestPlayer& player, qint64 atFirst, const std::map<QString, qint64>& fees)
{
    qint64 due = atFirst;
    for (const auto& result : Json(player.rpc("player_sync"))["match_results"].items()) {
        due += result["coin_delta"].required<qint64>();
        // A won result reports the prize without the entry fee, so the fee is taken off here; a
        // lost one already has it in its delta. With a fee of 1000, a win of 2000 adds 1000 and a
        // loss of -1000 takes 1000. A mode missing from fees makes at() throw.
        if (result["won"].required<bool>())
            due -= fees.at(result["mode"].text());
    }
    return due;
}

TEST_F(Mischief, NoOrderOfCallsAndMessagesStrandsAPlayerOrLosesCoins)
{
    constexpr qint64 fortune = 10'000'000;
    TestPlayer cyrus(server, "Cyrus");
    const std::array players{&ali, &bita, &cyrus};
    for (auto* player : players) {
        player->control("account", {{"coins", fortune}});
        player->control("vip", {{"days", 30}});
        player->playsByItself = true;
    }
    // Any record that reaches the application log during the run fails the test, even if the coins
    // come out right in the end.
    const auto failures =
        AppLogger::records().subscribe([](const QByteArray& record) { ADD_FAILURE() << record.toStdString(); });

    const QStringList calls{"matchmaking_queue",    "matchmaking_queue_leave", "exclusive_table_create",
                            "exclusive_table_join", "exclusive_table_close",   "period_room_create",
                            "period_room_join",     "period_room_close",       "gameplay_lock_release"};
    QRandomGenerator random(1);
    for (int step = 0; step < 4000; ++step) {
        auto& player = *players.at(random.bounded(3));
        // The table may belong to another player than the one who acts, so calls also name tables
        // that the actor has no part in.
        const auto table = players.at(random.bounded(3))->rpc("player_resume");
        const int choice = random.bounded(20);
        if (choice < 6) {
            player.refusalOf(calls.at(random.bounded(int(calls.size()))),
                             devserver::merged(table,
                                               {{"level_id", "beginner"},
                                                {"entry_coins", 1000},
                                                {"hand_count", 3},
                                                {"code", table["room_code"].toString()}}));
        } else if (choice < 11) {
            player.join(player.rpc("player_resume")["match_id"].toString());
        } else if (choice < 12) {
            player.disconnect();
        } else if (choice < 14) {
            player.send(Op::start);
        } else if (choice < 17) {
            // The ranges reach past what is valid on purpose: the seat runs from -1 to 5, and kind
            // is a number where chat sends a text.
            player.send(random.bounded(16),
                        {{"suit", "hearts"},
                         {"rank", random.bounded(16)},
                         {"kind", 1},
                         {"target_seat", random.bounded(-1, 6)}});
        } else {
            testClock().advance(Milliseconds(random.bounded(20'000)));
        }
    }

    for (auto* player : players)
        player->disconnect();
    // An hour with nobody connected lets the matches that are still open run to their end, so
    // their results are in before the coins are compared.
    testClock().advance(1h);
    for (auto* player : players) {
        EXPECT_EQ(player->rpc("player_resume")["active"], false);
        // Without a fair number of finished matches the comparison of coins would prove little.
        EXPECT_GT(player->rpc("player_sync")["match_results"].toArray().size(), 5);
        EXPECT_EQ(player->coins(), coinsDue(*player, fortune, {{"ranked", 250}, {"exclusive", 1000}, {"period", 0}}));
    }
}

} // namespace
