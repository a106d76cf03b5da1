/*
 * Gives team 0 blue in either game; of the other seats, only opponentRight with three players gets
 * amber, the rest red.
 */
#include "widgets/theme/seat_colors.h"

namespace SeatColors {

QColor accent(HokmSeat seat, bool isThreePlayer)
{
    constexpr QRgb blue = 0xFF4DA3FF;
    constexpr QRgb amber = 0xFFFFB347;
    constexpr QRgb red = 0xFFFF6B6B;
    if (teamIndex(seat) == 0)
        return QColor::fromRgba(blue);
    return QColor::fromRgba(isThreePlayer && seat == HokmSeat::opponentRight ? amber : red);
}

} // namespace SeatColors
