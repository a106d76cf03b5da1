/*
 * Chooses how to catch up by comparing the server's view with the table shown. Any difference in
 * total tricks or scores means a trick or hand boundary was missed, so the table jumps; otherwise
 * only the length of the current trick matters.
 */
#include "hokm/server/hokm_catch_up.h"

#include "hokm/hokm_game_state.h"
#include "hokm/server/player_view.h"

namespace {

qint64 total(const QList<int>& byTeam, const QMap<int, int>& bySeat)
{
    return std::accumulate(byTeam.begin(), byTeam.end(), std::accumulate(bySeat.begin(), bySeat.end(), qint64(0)));
}

} // namespace

HokmCatchUpMode HokmCatchUp::modeFor(const PlayerView& view, const HokmGameState& shown, bool openingFinished)
{
    const auto tricks = total(view.teamTricks, view.playerTricks);
    const auto scores = total(view.teamScores, view.playerScores);
    if (tricks != sumOf(shown.rules.teamTricks) + sumOf(shown.rules.playerTricks)
        || scores != sumOf(shown.rules.teamScores) + sumOf(shown.rules.playerScores))
        return HokmCatchUpMode::jumpToLive;

    const bool playIsUnderWay = openingFinished || isGameplayPhase(view.phase) || tricks > 0 || scores > 0;
    // One new card is the normal pace. With one card shown, a view with two plays normally and one
    // with three is fast-forwarded.
    if (playIsUnderWay && view.currentTrick.size() > shown.rules.currentTrick.size() + 1)
        return HokmCatchUpMode::fastForward;
    return HokmCatchUpMode::playNormally;
}
