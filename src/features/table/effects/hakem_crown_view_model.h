// Tells the table when the crown is to fly to a new hakem.
#pragma once

#include "core/async/event.h"
#include "hokm/hokm_seat.h"
#include "widgets/model/view_model.h"

class HakemCrownViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table")

public:
    explicit HakemCrownViewModel(const Event<HokmSeat>& hakemReveal)
    {
        watch(hakemReveal,
              [this](HokmSeat seat) { Q_EMIT revealed(static_cast<int>(seat), seat == HokmSeat::opponentLeft); });
    }

Q_SIGNALS:
    // A mirrored seat wears the crown on its left corner.
    void revealed(int seat, bool mirrored);
};
