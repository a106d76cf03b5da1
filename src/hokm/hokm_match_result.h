// Who won a match that has ended. The server's settlement counts; without one, the scores do.
#pragma once

#include "hokm/hokm_game_state.h"

struct GameEndMessage {
    // One to three, shown one under the other.
    QStringList lines;
};

namespace HokmMatchResult {

bool humanWon(const HokmGameState& state);
// Nothing in a team game.
std::optional<HokmSeat> soloWinnerSeat(const HokmGameState& state);
// 0 for the local player's team, and in the three-player game.
int winningTeamIndex(const HokmGameState& state);
qint64 prizePerWinner(const HokmGameState& state, qint64 levelCoinPrize);
// Praise or comfort, in Persian or else in English.
GameEndMessage randomMessage(const HokmGameState& state);

} // namespace HokmMatchResult

namespace GameEndMessagesData {

GameEndMessage pick(bool won);

} // namespace GameEndMessagesData
