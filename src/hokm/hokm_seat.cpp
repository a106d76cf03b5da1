/*
 * Looks up a fixed anchor; the entries follow the order of HokmSeat.
 */
#include "hokm/hokm_seat.h"

QPointF seatAlignment(HokmSeat seat)
{
    constexpr SeatMap<QPointF> anchors{{QPointF(0, 0.96), QPointF(0.96, 0.24), QPointF(0, -1), QPointF(-0.96, 0.24)}};
    return anchors[seat];
}
