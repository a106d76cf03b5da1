// The kinds of match that are simulated, each with its own way to a table.
#pragma once

#include "core/async/task.h"
#include "server/test_player.h"
#include "services/match/authoritative_hokm_controller.h"
#include "simulation/dice.h"

class TestServer;

// A match that is about to be dealt, and what is at stake in it.
struct Seating {
    HokmGameSession session;
    MatchOptions options;
    qint64 entryFee = 0;
    qint64 prize = 0;
    // The other people at the table, who play by themselves.
    std::vector<std::shared_ptr<TestPlayer>> companions;
};

// Takes the signed-in player to a table of some kind, over a sound network. Throws when that fails. The server grants
// what a kind of table asks of the player, such as VIP.
Task<Seating> takeASeat(Dice& dice, TestServer& server);
