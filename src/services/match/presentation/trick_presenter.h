// Shows the play of a hand: each card's flight, the effects of a trump, and the collection of the trick.
#pragma once

#include "core/async/task.h"
#include "core/async/timer.h"
#include "services/match/link/match_channel.h"
#include "services/match/presentation/turn_clock.h"

enum class Pace { normal, fastCatchUp };

class TrickPresenter : public Owner {
public:
    TrickPresenter(MatchTable& table, const TurnClock& turnClock, const MatchChannel& channel);

    Task<> advance(HokmGameState target, ServerPhase phase, Pace pace);
    // Shows the target as it is, without any flight.
    void snapTo(HokmGameState target);
    void interrupt() { endOwnedWork(); }

    void selectCard(const std::optional<QString>& cardId);
    // Shows the card at once. The server's next view confirms it or puts it back.
    void playCard(PlayingCard card, std::optional<QPointF> flightStartCenter);
    void completeCollect();

private:
    Task<> animatePlay(HokmTrickPlay play, const HokmGameState& target, Pace pace);
    void land();
    void startCollect(HokmGameState target);
    void handOverTurn(HokmGameState target);
    void showTurnBetweenPlays(const HokmGameState& target, Pace pace);
    void announceTurn(std::optional<HokmSeat> next) const;

    MatchTable& m_table;
    const TurnClock& m_turnClock;
    const MatchChannel& m_channel;
    // The newest view that came while the table was collecting a trick.
    std::optional<HokmGameState> m_parkedTrickView;
    // The server may send the view of a collection twice.
    HokmTrick m_collectedTrick;
    std::optional<Milliseconds> m_optimisticPlayStartedAt;
    Timer m_ownCardLanding;
    // Numbers the flights, so that a card that leaves before the last has landed starts its own animation.
    int m_flights = 0;
};
