// Tells the table when the crown is to fly to a new hakem.
#pragma once

#include "core/async/event.h"
#include "features/table/seats/seat_plate.h"
#include "hokm/hokm_seat.h"
#include "hokm/hokm_timings.h"
#include "widgets/model/view_model.h"

class HakemCrownViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table")
    // In milliseconds: as long as the match waits for the crown to land.
    Q_PROPERTY(int flightDuration READ flightDuration CONSTANT)

public:
    explicit HakemCrownViewModel(const Event<HokmSeat>& hakemReveal)
    {
        watch(hakemReveal, [this](HokmSeat seat) {
            Q_EMIT revealed(static_cast<int>(seat), SeatPlate::crownSideOf(seat) == SeatPlate::Left);
        });
    }

    static int flightDuration() { return static_cast<int>(HokmTimings::crownFlight.count()); }

Q_SIGNALS:
    // A mirrored seat wears the crown on its left corner.
    void revealed(int seat, bool mirrored);
};
