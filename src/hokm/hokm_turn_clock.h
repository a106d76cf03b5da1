// The time left for the turn that is shown.
#pragma once

#include "hokm/hokm_seat.h"

struct HokmTurnClock {
    // None while the hakem chooses trump.
    std::optional<HokmSeat> seat;
    std::optional<double> remainingSeconds;
    std::optional<double> durationSeconds;

    // The share of its time that the seat has left; nothing unless its turn is being timed.
    std::optional<double> progressFor(HokmSeat asked) const
    {
        if (seat != asked || !remainingSeconds || durationSeconds <= 0.0)
            return std::nullopt;
        return std::clamp(*remainingSeconds / *durationSeconds, 0.0, 1.0);
    }

    bool operator==(const HokmTurnClock&) const = default;
};
