/*
 * Plays the end of a hand as a chain of steps in present(), which finishes by showing the target
 * state. An animated step stores a completer in m_animation, presents its phase and waits until
 * the matching complete call arrives, so the table's animations set the pace. One completer is
 * held at a time, and a report for a phase that is not showing is ignored. The leftover hands are
 * gathered by the Dealer.
 */
#include "services/match/presentation/hand_end_presenter.h"

#include "services/audio/hokm_sound_service.h"

namespace {

int pilesOnTable(const HokmGameState& state)
{
    // Each trick won is one pile: teams with 7 and 3 tricks have 10 piles on the table.
    const auto piles = state.isThreePlayer() ? sumOf(state.rules.playerTricks) : sumOf(state.rules.teamTricks);
    return static_cast<int>(std::clamp<qint64>(piles, 0, fullDeckSize));
}

int ownScore(const HokmGameState& state)
{
    return state.isThreePlayer() ? state.rules.playerScores[HokmSeat::you] : state.rules.teamScores[0];
}

} // namespace

HandEndPresenter::HandEndPresenter(MatchTable& table, Dealer& dealer)
    : m_table(table)
    , m_dealer(dealer)
{
}

Task<> HandEndPresenter::present(HokmGameState target, std::optional<ServerLastHandResult> result, bool isRepeat)
{
    // Decided before any step runs, because without a result the target's score is compared with
    // the one still on the table.
    const bool won = localPlayerWon(target, result);
    if (!isRepeat)
        HokmSoundService::play(won ? HokmSoundType::roundWin : HokmSoundType::roundLose);

    target.table.showRoundWonHint = won;
    target.table.showRoundLostHint = !won;
    target.table.statusMessage.clear();
    target.table.showStatusBanner = false;
    target.rules.currentTrick.clear();
    target.rules.turnTimeRemaining.reset();

    if (result) {
        co_await celebrate(target, *result);
        // A plain hand worth one point goes from the celebration straight to clearing the table.
        if (result->isKot || result->delta != 1)
            co_await collectScore(target);
    }
    co_await collectTable();

    // The view still holds the cards that were never played, but they have just been gathered.
    target.rules.hands = m_table.state().rules.hands;
    // The deck count was settled on the table by the steps above, so the target takes it from
    // there.
    target.table.deckRemaining = m_table.state().table.deckRemaining;
    m_table.present(std::move(target));
}

void HandEndPresenter::interrupt()
{
    endOwnedWork();
    // With the completer gone, a late report from the table finds nothing to finish.
    m_animation.reset();
}

void HandEndPresenter::completeCelebration()
{
    finishAnimation(HokmPhase::handWinCelebrate);
}

void HandEndPresenter::completeScoreCollect()
{
    finishAnimation(HokmPhase::handScoreCollect);
}

void HandEndPresenter::completePileCollect()
{
    // The counts below change only if this collection was being awaited, so a repeated report has
    // no effect.
    if (!finishAnimation(HokmPhase::roundTricksCollect))
        return;
    m_table.present([](HokmGameState& state) {
        // This has to come before the tricks are zeroed, since pilesOnTable() adds them up.
        state.table.deckRemaining = pilesOnTable(state);
        state.rules.teamTricks = {};
        state.rules.playerTricks = {};
    });
}

bool HandEndPresenter::localPlayerWon(const HokmGameState& target,
                                      const std::optional<ServerLastHandResult>& result) const
{
    if (!result)
        return ownScore(target) > ownScore(m_table.state());
    const int yourSeat = m_table.rotation().yourServerSeat;
    // The server's teams follow the parity of the seat: seats 0 and 2 are team 0, seats 1 and 3
    // are team 1. For seat 2, a positive delta for team 0 is a win. A scoring side that is not set
    // matches nobody and counts as a loss.
    return result->delta > 0
        && (target.isThreePlayer() ? result->scoringSeat == yourSeat : result->scoringTeam == (yourSeat & 1));
}

Task<> HandEndPresenter::celebrate(HokmGameState target, ServerLastHandResult result)
{
    // The old scores stay on the board until the celebration is over.
    const auto teamScores = std::exchange(target.rules.teamScores, m_table.state().rules.teamScores);
    // The exchange keeps the new scores for the end of this step. `target` is a copy, so present()
    // still has the new scores in its own.
    const auto playerScores = std::exchange(target.rules.playerScores, m_table.state().rules.playerScores);
    target.phase = HokmPhase::handWinCelebrate;
    target.table.isBusy = true;
    auto& collect = target.table.handScoreCollect.emplace(HokmHandScoreCollect{.delta = result.delta});
    if (result.scoringTeam)
        collect.team = m_table.rotation().visualTeamIndex(*result.scoringTeam);
    if (result.scoringSeat)
        collect.seat = m_table.rotation().visualSeatFromServer(*result.scoringSeat);

    const auto celebrated = expectAnimation();
    m_table.present(std::move(target));
    // A hand worth nothing has no celebration to wait for, and the scores are set at once.
    if (result.delta != 0)
        co_await celebrated;
    m_table.present([&](HokmGameState& state) {
        state.rules.teamScores = teamScores;
        state.rules.playerScores = playerScores;
    });
}

Task<> HandEndPresenter::collectScore(HokmGameState target)
{
    const auto collected = expectAnimation();
    m_table.present([](HokmGameState& state) { state.phase = HokmPhase::handScoreCollect; });
    co_await collected;

    // The scoring side's piles have become its points.
    const auto scoring = m_table.state().table.handScoreCollect.value_or(HokmHandScoreCollect{});
    if (scoring.team)
        target.rules.teamTricks[*scoring.team] = 0;
    else if (scoring.seat)
        target.rules.playerTricks[*scoring.seat] = 0;
    // collectTable() counts the piles from the table, so the scoring side's must be gone there
    // first: with tricks of 7 and 3 and the first team scoring, 3 piles remain.
    m_table.present(std::move(target));
}

Task<> HandEndPresenter::collectTable()
{
    // Taken before the wait, because completePileCollect() zeroes the tricks that this is counted
    // from.
    const int piles = pilesOnTable(m_table.state());
    if (piles == 0 && !m_table.state().anyHandHasCards())
        co_return;

    const auto collected = expectAnimation();
    m_table.present([](HokmGameState& state) {
        state.phase = HokmPhase::roundTricksCollect;
        state.table.isBusy = true;
        state.rules.currentTrick.clear();
        state.rules.turnTimeRemaining.reset();
    });
    // With no piles there are only unplayed cards to gather, and those need no report from the
    // table.
    if (piles > 0)
        co_await collected;

    const int deckCount = co_await m_dealer.gatherHands(Dealer::Gathering::afterHand, piles);
    m_table.present([&](HokmGameState& state) {
        state.table.slamCollectDeckCount = 0;
        state.table.deckRemaining = deckCount;
        state.table.isBusy = false;
    });
}

Task<> HandEndPresenter::expectAnimation()
{
    return m_animation.emplace().task();
}

bool HandEndPresenter::finishAnimation(HokmPhase phase)
{
    // The phase check keeps a late report of one step from ending the next step's wait.
    if (m_table.state().phase != phase || !m_animation)
        return false;
    // The completer leaves the member before it completes: the coroutine that resumes may call
    // expectAnimation() at once and store a new one there.
    std::exchange(m_animation, std::nullopt)->complete();
    return true;
}
