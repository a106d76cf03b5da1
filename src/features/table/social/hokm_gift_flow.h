// The gifts of one table: choosing and sending the player's own, and telling the view of each that is to fly.
#pragma once

#include "core/async/clock.h"
#include "core/async/task.h"
#include "hokm/hokm_seat.h"
#include "services/match/moves/table_gifts.h"
#include "widgets/model/view_model.h"

class AuthoritativeHokmController;

// Seats are numbered as in HokmSeat.
class HokmGiftFlow : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table")
    // In milliseconds: the seat that receives a gift shows it from a little before the end of the flight.
    Q_PROPERTY(int flightDuration READ flightDuration CONSTANT)

public:
    explicit HokmGiftFlow(AuthoritativeHokmController& controller);

    static int flightDuration();
    Q_INVOKABLE void open(int seat) { chooseFor(static_cast<HokmSeat>(seat)); }

Q_SIGNALS:
    void flyFromTile(const QString& emoji, QPointF tileCentre, int toSeat);
    void flyBetweenSeats(const QString& emoji, int fromSeat, int toSeat);

private:
    Task<> chooseFor(HokmSeat seat);
    void reportRejection(GiftRefusal refusal);

    AuthoritativeHokmController& m_controller;
    // Until when a refusal of the gift that was sent last is worth a toast.
    std::optional<Milliseconds> m_rejectionDeadline;
};
