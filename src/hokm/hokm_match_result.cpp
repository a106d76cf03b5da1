#include "hokm/hokm_match_result.h"

namespace HokmMatchResult {

bool humanWon(const HokmGameState& state)
{
    const int ownScore = state.isThreePlayer() ? state.playerScores[HokmSeat::you] : state.teamScores[0];
    return state.matchHumanWon.value_or(ownScore >= state.targetHands);
}

std::optional<HokmSeat> soloWinnerSeat(const HokmGameState& state)
{
    if (!state.isThreePlayer())
        return std::nullopt;
    if (state.matchHumanWon == true)
        return HokmSeat::you;

    const auto seats = state.config.seats();
    if (state.matchHumanWon == false)
        return std::ranges::max(seats.subspan(1), {}, [&](HokmSeat seat) { return state.playerScores[seat]; });
    // All who reached the target count alike, so the first of them wins.
    return std::ranges::max(seats, {},
                            [&](HokmSeat seat) { return std::min(state.playerScores[seat], state.targetHands); });
}

int winningTeamIndex(const HokmGameState& state)
{
    if (state.isThreePlayer() || humanWon(state))
        return 0;
    return state.matchHumanWon.has_value() || state.teamScores[0] < state.teamScores[1] ? 1 : 0;
}

qint64 prizePerWinner(const HokmGameState& state, qint64 levelCoinPrize)
{
    return state.matchHumanWon == true || state.matchPayoutCoins > 0 ? state.matchPayoutCoins : levelCoinPrize;
}

GameEndMessage randomMessage(const HokmGameState& state)
{
    return GameEndMessagesData::pick(humanWon(state));
}

} // namespace HokmMatchResult
