/*
 * Chooses how a server view reaches the table. present() builds the target state and either jumps
 * to it or animates towards it, and a hand end goes to its own presenter unless the view is jumped
 * to. In the animated path the opening comes first, and the tricks follow once it is finished. The
 * turn clock is set while the target is built, before any animation starts.
 */
#include "services/match/presentation/view_presenter.h"

ViewPresenter::ViewPresenter(MatchTable& table, TurnClock& turnClock, OpeningPresenter& opening, TrickPresenter& tricks,
                             HandEndPresenter& handEnd)
    : m_table(table)
    , m_turnClock(turnClock)
    , m_opening(opening)
    , m_tricks(tricks)
    , m_handEnd(handEnd)
{
}

HokmCatchUpMode ViewPresenter::modeFor(const PlayerView& view) const
{
    return HokmCatchUp::modeFor(view, m_table.state(), m_opening.isFinished());
}

Task<> ViewPresenter::present(const PlayerView& view, HokmCatchUpMode mode)
{
    const bool repeatsHandEnd = m_table.lastView().phase == ServerPhase::handEnd;
    auto target = targetFor(view);
    if (mode == HokmCatchUpMode::jumpToLive)
        return jumpTo(std::move(target), view.phase);

    // Player details are shown at once instead of after the animations.
    m_table.setPlayers(target.rules.players);
    if (view.phase != ServerPhase::handEnd)
        return animate(std::move(target), view.phase,
                       mode == HokmCatchUpMode::fastForward ? Pace::fastCatchUp : Pace::normal);

    m_opening.reset();
    m_turnClock.clear();
    return m_handEnd.present(std::move(target), view.lastHandResult, repeatsHandEnd);
}

void ViewPresenter::interrupt()
{
    // Ends this presenter's own tasks before those of the presenters they wait for.
    endOwnedWork();
    m_tricks.interrupt();
    m_handEnd.interrupt();
    m_opening.interrupt();
}

HokmGameState ViewPresenter::targetFor(const PlayerView& view)
{
    auto target = m_table.targetFor(view);
    // The clock has to know the view's deadline before it can stamp the target.
    m_turnClock.syncWith(view);
    m_turnClock.stamp(target);
    return target;
}

Task<> ViewPresenter::animate(HokmGameState target, ServerPhase phase, Pace pace)
{
    if (phase == ServerPhase::finished)
        co_return m_table.present(std::move(target));

    // Once tricks are being played the opening is skipped, even if it had not finished on the
    // table.
    if (target.hasStartedPlayingTricks())
        m_opening.skip();
    else if (!m_opening.isFinished() || isOpeningPhase(phase))
        co_await m_opening.advance(target, phase);

    // Asked again because advance() may have just finished the opening, in which case the same
    // view goes on to the tricks. Otherwise the view ends here.
    if (m_opening.isFinished())
        co_await m_tricks.advance(std::move(target), phase, pace);
}

Task<> ViewPresenter::jumpTo(HokmGameState target, ServerPhase phase)
{
    // A view that the opening covers is resumed there and does not reach snapTo().
    if (m_opening.covers(target, phase)) {
        co_await m_opening.resume(std::move(target), phase);
        co_return;
    }

    if (phase == ServerPhase::handEnd)
        m_opening.reset();
    else
        m_opening.skip();
    // Listeners hear of the finish before the final state is presented.
    if (phase == ServerPhase::finished)
        m_finishShown.notify();
    m_tricks.snapTo(std::move(target));
}
