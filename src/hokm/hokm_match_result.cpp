/*
 * Works out the winner and the prize of a match. Each question looks first at the server's result
 * in the rules state and falls back to the scores or the level's prize when there is none.
 */
#include "hokm/hokm_match_result.h"

namespace HokmMatchResult {

bool humanWon(const HokmGameState& state)
{
    const int ownScore = state.isThreePlayer() ? state.rules.playerScores[HokmSeat::you] : state.rules.teamScores[0];
    return state.rules.matchHumanWon.value_or(ownScore >= state.rules.targetHands);
}

std::optional<HokmSeat> soloWinnerSeat(const HokmGameState& state)
{
    if (!state.isThreePlayer())
        return std::nullopt;
    // An absent result equals neither true nor false, so it passes both checks and reaches the
    // scores.
    if (state.rules.matchHumanWon == true)
        return HokmSeat::you;

    // The local player is first in seats(), so subspan(1) leaves only the opponents once the
    // server has reported a loss.
    const auto seats = state.rules.config.seats();
    if (state.rules.matchHumanWon == false)
        return std::ranges::max(seats.subspan(1), {}, [&](HokmSeat seat) { return state.rules.playerScores[seat]; });
    // All who reached the target count alike, so the first of them wins.
    return std::ranges::max(
        seats, {}, [&](HokmSeat seat) { return std::min(state.rules.playerScores[seat], state.rules.targetHands); });
}

int winningTeamIndex(const HokmGameState& state)
{
    if (state.isThreePlayer() || humanWon(state))
        return 0;
    // A result present here can only be a loss. Without one, the local team has missed the target,
    // and the other team wins only with a higher score; a tie gives 0.
    return state.rules.matchHumanWon.has_value() || state.rules.teamScores[0] < state.rules.teamScores[1] ? 1 : 0;
}

qint64 prizePerWinner(const HokmGameState& state, qint64 levelCoinPrize)
{
    // A reported win counts even with a payout of 0, so the level's prize does not replace it.
    return state.rules.matchHumanWon == true || state.rules.matchPayoutCoins > 0 ? state.rules.matchPayoutCoins
                                                                                 : levelCoinPrize;
}

GameEndMessage randomMessage(const HokmGameState& state)
{
    return GameEndMessagesData::pick(humanWon(state));
}

} // namespace HokmMatchResult
