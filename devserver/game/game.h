// A match as it unfolds in time: the phases of each hand, the turn timer, and the moves of bots and of the tardy.
#pragma once

#include "core/async/timer.h"
#include "devserver/game/hand.h"
#include "devserver/game/scoring.h"

namespace devserver {

enum class Phase {
    openingWait,
    openingDeal,
    hakemReveal,
    trumpChoice,
    slamCollect,
    secondDeal,
    playing,
    trickReveal,
    trickCollect,
    handEnd,
    finished,
};

// What one seat has done in the match, for the statistics.
struct Tally {
    int kotsMade = 0;
    int kotsReceived = 0;
    int cuts = 0;
    int handsAsHakem = 0;
};

struct TurnClock {
    QDateTime deadline;
    Milliseconds length{};
};

struct GameState {
    int playerCount = 4;
    int targetHands = 7;
    Phase phase = Phase::openingWait;
    // Empty while the phase is openingWait.
    Hand hand;
    int slamCount = 0;
    std::vector<int> scores;
    std::optional<HandResult> lastResult;
    std::optional<TurnClock> turnClock;
    std::vector<Tally> tallies;

    std::optional<int> winningSide() const { return matchWinner(scores, targetHands); }
};

constexpr auto turnTime = 13s;

class GameListener {
public:
    virtual ~GameListener() = default;
    // Whether the seat's moves are made for it without waiting.
    virtual bool isAutomatic(int seat) const = 0;
    virtual void onTimedOut(int seat) = 0;
    virtual void onChanged() = 0;
    // Comes in place of onChanged.
    virtual void onFinished() = 0;
};

class Game {
public:
    // Held until `resume`.
    Game(int playerCount, int targetHands, QRandomGenerator& random, GameListener& listener);

    const GameState& state() const { return m_state; }
    bool isHeld() const { return m_held; }
    void hold();
    // Starts the current wait afresh.
    void resume();
    // To be called when a seat becomes automatic, or stops being so.
    void reconsider(int seat);

    // Each gives the reason for which the move is refused, if it is.
    std::optional<QString> play(int seat, Card card);
    std::optional<QString> objectionToSlam(int seat) const;
    void slam();
    // Out of place these are ignored, because clients repeat them.
    void nameTrump(int seat, Suit suit);
    void reportDealShown(int seat);

private:
    void enter(Phase phase);
    void wait();
    void waitForMove(Milliseconds limit);
    Milliseconds holdTime() const;
    void advance();
    void moveFor(int seat);
    void dealFirstFive();
    void putDown(Card card);
    void afterTrick();
    void scoreFinishedHand(int winningSide);
    bool isTurnOf(int seat, Phase phase) const;
    bool everyoneSawTheDeal() const;

    GameState m_state;
    QRandomGenerator& m_random;
    GameListener& m_listener;
    int m_hakem;
    bool m_held = true;
    std::optional<Card> m_cardInFlight;
    std::vector<bool> m_sawTheDeal;
    Timer m_timer;
};

} // namespace devserver
