// What the tests of lobbies and matches share: a server, and the steps that bring people to a table.
#pragma once

#include "server/test_player.h"
#include "server/test_server.h"
#include "support/test_environment.h"

namespace Op {
// `view`, `error` and `ended` are looked up below among the messages a player has received; `say`
// sends whichever code it is given.
constexpr int playCard = 1, nameTrump = 2, slam = 3, leave = 4, sync = 5, chat = 6, dealShown = 7, gift = 8;
constexpr int view = 10, error = 11, ended = 12, lobby = 13, start = 14;
} // namespace Op

class TableFixture : public testing::Test {
protected:
    // The procedure gives the match and the join then enters it over the socket. An empty string
    // from `join` means success; otherwise it is the reason of the refusal.
    static QString queue(TestPlayer& player, const QString& level = "beginner")
    {
        const auto matchId = player.rpc("matchmaking_queue", {{"level_id", level}})["match_id"].toString();
        EXPECT_EQ(player.join(matchId), "");
        return matchId;
    }

    static Json stateOf(const TestPlayer& player) { return player.latest(Op::view)["state"]; }
    static QString errorOf(const TestPlayer& player) { return player.latest(Op::error)["error"].text(); }

    static bool reachesPhase(const TestPlayer& player, const QString& phase)
    {
        // Moves the test clock until the phase comes, and gives false once ten minutes of it have
        // passed without it.
        return testClock().advanceUntil([&] { return stateOf(player)["phase"].text() == phase; }, 10min);
    }

    static bool isAtTurn(const TestPlayer& player, const QString& phase)
    {
        // The seat is compared with the player's own from the latest view, so the answer is only
        // as new as the last message received.
        return stateOf(player)["phase"].text() == phase
            && stateOf(player)["turn_seat"].raw() == player.latest(Op::view)["your_seat"].raw();
    }

    static bool reachesEnd(const TestPlayer& player)
    {
        return testClock().advanceUntil([&] { return !player.latest(Op::ended).isAbsent(); }, 3h);
    }

    static Json settlementOf(const TestPlayer& player)
    {
        // The entries cover several players, so this one is found by user id; without one, the
        // result is an empty value.
        for (const auto& entry : player.latest(Op::ended)["settlements"].items()) {
            if (entry["user_id"].text() == player.userId())
                return entry;
        }
        return {};
    }

    // Sends the message and lets the answer arrive.
    static void say(TestPlayer& player, int opcode, const QJsonObject& body = {})
    {
        player.send(opcode, body);
        // An answer is not there until the clock moves, so reading the latest message right after
        // `send` could give an older one.
        testClock().advance(30ms);
    }

    static constexpr qint64 startingCoins = 5000;

    TestServer server;
    TestPlayer ali{server, "Ali"};
    TestPlayer bita{server, "Bita"};
};
