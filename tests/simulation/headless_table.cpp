/*
 * Plays the player's side of a match by reacting to its controller. A change of state leads to
 * onChanged(), which starts or stops the timers for the animations and for the next move; when
 * they fire, they report motionEnded() or call move(). A repeating timer adds gifts, chat, app
 * resumes and rare forfeits, and a lost connection starts reconnect().
 */
#include "simulation/headless_table.h"

#include "core/async/waiting.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/match/link/link_watch.h"
#include "services/match/link/match_ending.h"
#include "services/match/moves/table_chat.h"
#include "services/match/moves/table_gifts.h"
#include "services/match/moves/trump_choice.h"

HeadlessTable::HeadlessTable(const HokmGameSession& session, MatchOptions options, Dice& dice)
    : m_dice(dice)
    , m_controller(session, options)
{
    // Subscribes before startMatch(), so that nothing reported during the start is missed.
    watch(m_controller.changed(), [this] { onChanged(); });
    watch(m_controller.link().connectionLost(), [this] { reconnect(); });
    watch(m_controller.ending().unavailable(), [this](TableClosure) { ++m_unavailableReports; });
    m_pastime.startRepeating(dice.between(20s, 90s), [this] { doSomethingElse(); });
    m_controller.startMatch();
}

bool HeadlessTable::isOver() const
{
    return m_unavailableReports > 0 || m_controller.state().phase == HokmPhase::gameEnd;
}

void HeadlessTable::onChanged()
{
    using enum HokmPhase;
    const auto& state = m_controller.state();
    animate(m_animations[0], state.table.trickCollectAnimating(), 1100ms, MotionKind::trickCollect);
    animate(m_animations[1], state.phase == handWinCelebrate, 1400ms, MotionKind::handWinCelebrate);
    animate(m_animations[2], state.phase == handScoreCollect, 1000ms, MotionKind::handScoreCollect);
    animate(m_animations[3], state.phase == roundTricksCollect, 800ms, MotionKind::roundTricksCollect);

    // A running timer is left alone, so further changes do not restart the thinking time.
    if (!state.canHumanPlay() && !m_controller.trump().isOpen())
        m_thinking.stop();
    else if (!m_thinking.isActive())
        m_thinking.start(m_dice.between(0ms, m_dice.chance(0.2) ? 15s : 1s), [this] { move(); });
}

// Some animations outlast the server's patience, as on a slow machine.
void HeadlessTable::animate(Timer& timer, bool isShown, Milliseconds length, MotionKind kind)
{
    // An animation under way keeps the length it first drew: for 1100 ms, something from 550 to
    // 2200 ms.
    if (!isShown)
        timer.stop();
    else if (!timer.isActive())
        timer.start(m_dice.between(length / 2, length * 2), [this, kind] { m_controller.motionEnded(kind); });
}

void HeadlessTable::move()
{
    const auto& state = m_controller.state();
    // A slam that is not drawn falls through to the trump choice or a card. With no valid play
    // nothing happens, and a later change has to start the timer again.
    if (state.canSlamTable() && m_dice.chance(0.3))
        m_controller.trump().slamTable();
    else if (m_controller.trump().isOpen())
        m_controller.trump().choose(m_dice.oneOf(allSuits));
    else if (const auto cards = HokmRules::validPlays(state.handAt(HokmSeat::you), state.rules.currentTrick);
             !cards.isEmpty())
        m_controller.playCard(m_dice.oneOf(cards));
}

void HeadlessTable::doSomethingElse()
{
    // Each chance counts only if those before it failed: about 0.4 % forfeit, 19.9 % gift, 39.8 %
    // chat and 39.8 % resume.
    if (m_dice.chance(0.004)) {
        m_forfeited = true;
        m_controller.ending().forfeit();
    } else if (m_dice.chance(0.2)) {
        ++m_giftsTried;
        m_controller.gifts().send(giftId, HokmSeat::opponentLeft);
    } else if (m_dice.chance(0.5)) {
        m_controller.chat().sendQuickMessage("general_salam");
    } else {
        m_controller.link().handleAppResumed(m_dice.chance(0.5));
    }
}

Task<> HeadlessTable::reconnect()
{
    // A loss may be reported again while the loop below runs; the flag keeps it to one loop.
    if (std::exchange(m_reconnecting, true))
        co_return;
    const auto isBack = [this] {
        return NakamaWebsocketService::isConnected()
            && m_controller.connectionStatus() == MatchConnectionStatus::connected;
    };
    // Evaluated left to right: no resync is tried once the match is over or the link is back, and
    // a successful one ends the loop without the 2 s pause.
    while (!isOver() && !isBack() && !co_await m_controller.link().resync())
        co_await sleepFor(2s);
    m_controller.link().acknowledgeRecovery();
    m_reconnecting = false;
}
