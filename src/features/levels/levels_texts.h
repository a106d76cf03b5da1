// What the levels and their entry tell the player that C++ chooses or fills in.
#pragma once

#include "core/text/counted_text.h"

namespace LevelsTexts {

// The marks keep the minus sign in front of the number in a right-to-left line.
inline constexpr CountedText feeDeducted{
    .fa = "\u2066-%1\u2069 سکه کسر شد",
    .en = {.one = "-%1 coin deducted", .other = "-%1 coins deducted"},
    .ar = {.one = "تم خصم %1 عملة",
           .two = "تم خصم %1 عملتين",
           .few = "تم خصم %1 عملات",
           .many = "تم خصم %1 عملة",
           .other = "تم خصم %1 عملة"},
    .tr = "-%1 jeton kesildi",
};

} // namespace LevelsTexts
