// Measures the time left of the current turn against the local clock, and publishes it with every frame.
#pragma once

#include "core/async/observable.h"
#include "hokm/hokm_turn_clock.h"
#include "services/match/match_table.h"

class TurnClock : public Owner {
public:
    explicit TurnClock(const MatchTable& table);

    const Observable<HokmTurnClock>& published() const { return m_published; }

    void syncWith(const PlayerView& view);
    void clear();
    // Writes the times of the running turn into a state that is about to be shown.
    void stamp(HokmGameState& state) const;

private:
    struct Turn {
        qint64 deadlineMs = 0;
        // None while the hakem chooses trump.
        std::optional<HokmSeat> seat;
        double durationSeconds = 0;
        // The time that was left when the table first showed the turn, so that its ring starts full.
        std::optional<double> observedSeconds;

        double remainingSeconds() const;
    };

    void begin(qint64 deadlineMs, std::optional<HokmSeat> seat, double fallbackDuration);
    bool isRunning() const;
    void publish();

    const MatchTable& m_table;
    std::optional<Turn> m_turn;
    Observable<HokmTurnClock> m_published;
    Subscription m_everyFrame;
};
