#include "hokm/hokm_seat.h"

QPointF seatAlignment(HokmSeat seat)
{
    constexpr SeatMap<QPointF> anchors{{QPointF(0, 0.96), QPointF(0.96, 0.24), QPointF(0, -1), QPointF(-0.96, 0.24)}};
    return anchors[seat];
}

QRgb accentColor(HokmSeat seat, bool isThreePlayer)
{
    constexpr QRgb blue = 0xFF4DA3FF;
    constexpr QRgb amber = 0xFFFFB347;
    constexpr QRgb red = 0xFFFF6B6B;
    if (teamIndex(seat) == 0)
        return blue;
    return isThreePlayer && seat == HokmSeat::opponentRight ? amber : red;
}
