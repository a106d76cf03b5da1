/*
 * Keeps the deadline of the running turn and derives from it the time left. syncWith() takes the
 * deadline from a server view, stamp() copies the times into a state about to be shown, and
 * publish() sends them out whenever the table changes. While a turn runs, publish() also
 * subscribes itself to every frame, and it ends that subscription once the turn no longer runs.
 */
#include "services/match/presentation/turn_clock.h"

#include "core/async/frames.h"

TurnClock::TurnClock(const MatchTable& table)
    : m_table(table)
{
    watch(table.changed(), [this] { publish(); });
    watch(table.stopped(), [this] { m_everyFrame.cancel(); });
}

void TurnClock::syncWith(const PlayerView& view)
{
    using enum ServerPhase;
    // Waiting and the trump choice are opening phases too, but they do not count as dealing and so
    // do not clear the clock here.
    const bool dealing = isOpeningPhase(view.phase) && view.phase != openingWait && view.phase != trumpChoice;
    if (view.held || view.closing || dealing || (view.phase == playing && !view.turnDeadlineMs))
        return clear();
    if (!view.turnDeadlineMs)
        return;

    // Other phases, such as the reveal of a trick, fall through both branches and leave the
    // current turn as it was.
    const double fallbackDuration = view.turnDurationSec.value_or(view.turnTimeoutSec);
    if (view.phase == playing)
        begin(*view.turnDeadlineMs, m_table.rotation().visualSeatFromServer(view.turnSeat), fallbackDuration);
    else if (view.phase == trumpChoice)
        begin(*view.turnDeadlineMs, std::nullopt, fallbackDuration);
}

void TurnClock::clear()
{
    m_turn.reset();
    m_everyFrame.cancel();
}

// Without a turn the state keeps the times it came with.
void TurnClock::stamp(HokmGameState& state) const
{
    if (!m_turn)
        return;
    state.rules.turnTimeRemaining = m_turn->remainingSeconds();
    state.rules.turnDurationSeconds = m_turn->durationSeconds;
}

double TurnClock::Turn::remainingSeconds() const
{
    // A deadline 2500 ms ahead gives 2.5, and one that has passed gives 0.
    return double(std::max<qint64>(deadlineMs - Clock::now().toMSecsSinceEpoch(), 0)) / 1000;
}

void TurnClock::begin(qint64 deadlineMs, std::optional<HokmSeat> seat, double fallbackDuration)
{
    // A repeated view of the same turn must not restart it, or the duration and the observed time
    // would shrink to what is left now.
    if (m_turn && m_turn->deadlineMs == deadlineMs && m_turn->seat == seat)
        return;
    m_turn = Turn{deadlineMs, seat};
    const double remaining = m_turn->remainingSeconds();
    // With 12.4 seconds left the turn lasts 12.4. The fallback serves a deadline that has already
    // passed.
    m_turn->durationSeconds = remaining > 0 ? remaining : fallbackDuration;
}

bool TurnClock::isRunning() const
{
    const auto phase = m_table.state().phase;
    return m_turn && !m_table.isStopped() && (phase == HokmPhase::playing || phase == HokmPhase::hakemTrumpChoice);
}

void TurnClock::publish()
{
    const auto& state = m_table.state();
    HokmTurnClock clock{.remainingSeconds = state.rules.turnTimeRemaining,
                        .durationSeconds = state.rules.turnDurationSeconds};

    if (isRunning()) {
        const bool choosingTrump = state.phase == HokmPhase::hakemTrumpChoice;
        // While a card flies, the table's current turn is the seat that played it, so the clock
        // names no seat until the turn is handed on.
        if (!choosingTrump && state.rules.currentTurn == m_turn->seat)
            clock.seat = state.rules.currentTurn;
        clock.remainingSeconds = m_turn->remainingSeconds();
        // Set once per turn, when the table first shows it. If 14.2 of 15 seconds are left by
        // then, 14.2 becomes the published duration.
        if ((choosingTrump || clock.seat) && clock.remainingSeconds > 0.0 && !m_turn->observedSeconds)
            m_turn->observedSeconds = clock.remainingSeconds;
        // publish() runs on each frame itself, so it subscribes just when no subscription is
        // active.
        if (!m_everyFrame.isActive())
            m_everyFrame = Frames::onEvery([this] { publish(); });
    } else {
        m_everyFrame.cancel();
    }

    if (m_turn)
        clock.durationSeconds = m_turn->observedSeconds.value_or(m_turn->durationSeconds);
    m_published.set(clock);
}
