/*
 * Runs a match as a chain of phases driven by one timer. enter() sets the phase, has wait() start
 * the timer for it and tells the listener; when the time is up, advance() leaves a phase that asks
 * for no move, and moveFor() moves for a seat that is automatic or too late. A player's card takes
 * a detour: play() only notes it as in flight, and putDown() changes the hand once the flight is
 * over. hold() stops all this and resume() starts the current wait afresh.
 */
#include "devserver/game/game.h"

#include "devserver/game/bot.h"
#include "devserver/game/card_flight.h"

#include <QRandomGenerator>

namespace devserver {
namespace {

// A view with new totals cuts the client's animation short, so each phase lasts as long as the client takes to show it.
constexpr auto openingWaitTime = 1200ms;
constexpr auto fourPlayerDealTime = 4600ms;
constexpr auto threePlayerDealTime = 3300ms;
constexpr auto hakemRevealTime = 820ms;
constexpr auto slamCollectTime = 1700ms;
// The most that the second deal waits for seats that have not reported it shown.
constexpr auto longestSecondDeal = 14s;
constexpr auto trickRevealTime = 250ms;
constexpr auto trickCollectTime = 1300ms;
constexpr auto handEndTime = 4500ms;

constexpr auto trumpChoiceTime = 15s;
constexpr auto botTrumpThought = 1800ms;
constexpr auto botCardThought = 650ms;
// Added at random to a bot's thought, from 0 to 599 ms, so a card takes it 650 to 1249 ms.
constexpr int botThoughtSpreadMs = 600;
constexpr int mostSlams = 2;

Milliseconds firstDealTime(int playerCount)
{
    return playerCount == 3 ? threePlayerDealTime : fourPlayerDealTime;
}

} // namespace

// Draws the first hakem at random but starts no timer.
Game::Game(int playerCount, int targetHands, QRandomGenerator& random, GameListener& listener)
    : m_state{.playerCount = playerCount,
              .targetHands = targetHands,
              .scores = std::vector<int>(sideCount(playerCount)),
              .tallies = std::vector<Tally>(playerCount)}
    , m_random(random)
    , m_listener(listener)
    , m_hakem(random.bounded(playerCount))
{
}

// While held, isTurnOf() is false for all seats, so moves are refused. A card in flight is kept,
// and resume() starts its flight again.
void Game::hold()
{
    m_held = true;
    m_timer.stop();
    m_state.turnClock.reset();
}

void Game::resume()
{
    m_held = false;
    wait();
}

// For when a seat's being automatic or its view of the deal has changed. An awaited seat gets its
// wait from the start again; otherwise only a second deal that everyone has now seen is cut short.
void Game::reconsider(int seat)
{
    const bool isAwaited = isTurnOf(seat, Phase::playing) || isTurnOf(seat, Phase::trumpChoice);
    if (isAwaited || (!m_held && m_state.phase == Phase::secondDeal && everyoneSawTheDeal()))
        wait();
}

// Returns the reason for a refusal, or nothing when the card is taken.
std::optional<QString> Game::play(int seat, Card card)
{
    if (!isTurnOf(seat, Phase::playing))
        return "not_your_turn";
    // The view that confirms the first card answers a second one too.
    if (m_cardInFlight)
        return std::nullopt;
    if (!holds(m_state.hand.legalCards(), card))
        return holds(m_state.hand.held[seat], card) ? "must_follow_suit" : "card_not_in_hand";
    m_cardInFlight = card;
    // Replaces the wait for a move with that for the flight, so the seat can no longer time out.
    wait();
    return std::nullopt;
}

// slam() itself checks nothing, so this must be asked first. Two slams a hand pass; at a count of
// 2 the next is refused.
std::optional<QString> Game::objectionToSlam(int seat) const
{
    if (!isTurnOf(seat, Phase::trumpChoice))
        return "not_your_turn";
    if (m_state.slamCount >= mostSlams)
        return "slam_limit";
    return std::nullopt;
}

void Game::slam()
{
    ++m_state.slamCount;
    enter(Phase::slamCollect);
}

void Game::nameTrump(int seat, Suit suit)
{
    if (!isTurnOf(seat, Phase::trumpChoice))
        return;
    m_state.hand.nameTrump(suit);
    // Must come before enter(), whose wait depends on who has seen the deal.
    m_sawTheDeal.assign(m_state.playerCount, false);
    enter(Phase::secondDeal);
}

void Game::reportDealShown(int seat)
{
    if (m_state.phase != Phase::secondDeal)
        return;
    // Noted even while the game is held; resume() then takes it into account.
    m_sawTheDeal[seat] = true;
    reconsider(seat);
}

bool Game::isTurnOf(int seat, Phase phase) const
{
    return !m_held && m_state.phase == phase && m_state.hand.turn == seat;
}

bool Game::everyoneSawTheDeal() const
{
    for (int seat = 0; seat < m_state.playerCount; ++seat) {
        // Automatic seats send no report that is waited for.
        if (!m_sawTheDeal[seat] && !m_listener.isAutomatic(seat))
            return false;
    }
    return true;
}

void Game::enter(Phase phase)
{
    m_state.phase = phase;
    m_state.turnClock.reset();
    // The end starts no timer, and the listener hears of it through onFinished() alone.
    if (phase == Phase::finished)
        return m_listener.onFinished();
    // Before the listener is told, so that the turn clock is already set when it looks at the
    // state.
    wait();
    m_listener.onChanged();
}

void Game::wait()
{
    // Comes first, as the phase is still playing while a card flies.
    if (m_cardInFlight) {
        // The card is cleared before it is put down, because putDown() leads back to wait(), which
        // would otherwise send it flying again.
        m_timer.start(cardFlightTime, [this] { putDown(*std::exchange(m_cardInFlight, std::nullopt)); });
    } else if (m_state.phase == Phase::playing) {
        waitForMove(turnTime);
    } else if (m_state.phase == Phase::trumpChoice) {
        // After a slam the client shows the new deal within this phase.
        waitForMove(trumpChoiceTime + (m_state.slamCount > 0 ? firstDealTime(m_state.playerCount) : 0ms));
    } else {
        m_timer.start(holdTime(), [this] { advance(); });
    }
}

void Game::waitForMove(Milliseconds limit)
{
    const int seat = m_state.hand.turn;
    // Shows the full limit for an automatic seat too, though its move comes sooner.
    m_state.turnClock = {Clock::now().addMSecs(limit.count()), limit};
    if (m_listener.isAutomatic(seat)) {
        const auto thought = m_state.phase == Phase::playing ? botCardThought : botTrumpThought;
        m_timer.start(thought + Milliseconds(m_random.bounded(botThoughtSpreadMs)), [this, seat] { moveFor(seat); });
        return;
    }
    m_timer.start(limit, [this, seat] {
        m_listener.onTimedOut(seat);
        moveFor(seat);
    });
}

Milliseconds Game::holdTime() const
{
    switch (m_state.phase) {
    case Phase::openingDeal:
        return firstDealTime(m_state.playerCount);
    case Phase::hakemReveal:
        return hakemRevealTime;
    case Phase::slamCollect:
        return slamCollectTime;
    case Phase::secondDeal:
        // Zero once all have seen it, so the timer moves on without a further wait.
        return everyoneSawTheDeal() ? 0s : longestSecondDeal;
    case Phase::trickReveal:
        return trickRevealTime;
    case Phase::trickCollect:
        return trickCollectTime;
    case Phase::handEnd:
        return handEndTime;
    default:
        return openingWaitTime;
    }
}

// Leaves a phase that asks for no move.
void Game::advance()
{
    switch (m_state.phase) {
    case Phase::openingWait:
        // Counted here and not in dealFirstFive(), so that the new deal after a slam does not
        // count the hand twice.
        ++m_state.tallies[m_hakem].handsAsHakem;
        dealFirstFive();
        return enter(Phase::openingDeal);
    case Phase::openingDeal:
        return enter(Phase::hakemReveal);
    case Phase::slamCollect:
        dealFirstFive();
        // The hakem is already known after a slam, so the reveal is skipped.
        [[fallthrough]];
    case Phase::hakemReveal:
        return enter(Phase::trumpChoice);
    case Phase::secondDeal:
        return enter(Phase::playing);
    case Phase::trickReveal:
        // Collected only on leaving the reveal, so that the full trick stays on the table during
        // it.
        m_state.hand.collectTrick();
        return enter(Phase::trickCollect);
    case Phase::trickCollect:
        return afterTrick();
    default:
        // Reached after the end of a hand: the match is over once a side has won it, and otherwise
        // the next hand starts clean, with its slams counted from zero.
        if (m_state.winningSide())
            return enter(Phase::finished);
        m_state.hand = {};
        m_state.slamCount = 0;
        m_state.lastResult.reset();
        return enter(Phase::openingWait);
    }
}

// The chosen card is put down at once, without the flight of a player's card.
void Game::moveFor(int seat)
{
    if (m_state.phase == Phase::trumpChoice)
        nameTrump(seat, chooseTrump(m_state.hand.held[seat]));
    else
        putDown(chooseCard(m_state.hand));
}

void Game::dealFirstFive()
{
    m_state.hand = Hand::deal(m_state.playerCount, m_hakem, m_random);
}

void Game::putDown(Card card)
{
    auto& hand = m_state.hand;
    // Asked before the card is played, while the trick lacks it and the turn is still that of the
    // seat playing it.
    if (hand.cuts(card))
        ++m_state.tallies[hand.turn].cuts;
    hand.play(card);
    enter(hand.isTrickComplete() ? Phase::trickReveal : Phase::playing);
}

void Game::afterTrick()
{
    const auto winningSide = m_state.hand.winningSide();
    if (winningSide)
        scoreFinishedHand(*winningSide);
    enter(winningSide ? Phase::handEnd : Phase::playing);
}

void Game::scoreFinishedHand(int winningSide)
{
    const int count = m_state.playerCount;
    const auto result =
        scoreHand(m_state.hand.tricksBySide(), winningSide, sideOf(m_hakem, count), m_state.targetHands);
    m_state.scores[winningSide] += result.points;
    m_state.lastResult = result;
    // The role goes to the next seat, and from the last back to seat 0: with four players, 3
    // becomes (3 + 1) % 4 = 0.
    if (!result.hakemKeeps)
        m_hakem = (m_hakem + 1) % count;
    for (int seat = 0; seat < count; ++seat) {
        // Adds 1 or 0, so each seat of the winning side is credited with the kot.
        m_state.tallies[seat].kotsMade += result.isKot() && sideOf(seat, count) == winningSide;
        m_state.tallies[seat].kotsReceived += std::ranges::count(result.kotted, sideOf(seat, count));
    }
}

} // namespace devserver
