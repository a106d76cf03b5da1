// What the result of a match shown after it tells the player that C++ chooses or fills in.
#pragma once

#include "core/text/counted_text.h"

namespace MatchResultsTexts {

// The marks keep the sign in front of the number in a right-to-left line.
inline constexpr CountedText coinLine{
    .fa = "هر بازیکن برنده: \u2066+%1\u2069 سکه",
    .en = {.one = "Each winner: +%1 coin", .other = "Each winner: +%1 coins"},
    .ar = {.one = "كل فائز: \u2066+%1\u2069 عملة",
           .two = "كل فائز: \u2066+%1\u2069 عملتان",
           .few = "كل فائز: \u2066+%1\u2069 عملات",
           .many = "كل فائز: \u2066+%1\u2069 عملة",
           .other = "كل فائز: \u2066+%1\u2069 عملة"},
    .tr = "Her kazanan: +%1 jeton",
};
inline constexpr CountedText cupLine{
    .fa = "\u2066%1\u2069 کاپ",
    .en = {.one = "%1 cup", .other = "%1 cups"},
    .ar = {.one = "\u2066%1\u2069 كأس",
           .two = "\u2066%1\u2069 كأسان",
           .few = "\u2066%1\u2069 كؤوس",
           .many = "\u2066%1\u2069 كأسًا",
           .other = "\u2066%1\u2069 كأس"},
    .tr = "%1 kupa",
};

} // namespace MatchResultsTexts
