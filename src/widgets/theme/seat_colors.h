// The colour that marks a seat at the table, by the side it plays for.
#pragma once

#include "hokm/hokm_seat.h"

#include <QColor>

namespace SeatColors {

// The local player's team shares one; in the three-player game each opponent plays for itself and has its own.
QColor accent(HokmSeat seat, bool isThreePlayer);

} // namespace SeatColors
