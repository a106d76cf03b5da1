// What the end of a match at the table tells the player that C++ chooses or fills in.
#pragma once

#include "core/text/counted_text.h"

namespace GameEndTexts {

inline constexpr CountedText handCount{
    .fa = "%1 دست",
    .en = {.one = "%1 hand", .other = "%1 hands"},
    .ar = {.one = "%1 جولة", .two = "%1 جولتان", .few = "%1 جولات", .many = "%1 جولة", .other = "%1 جولة"},
    .tr = "%1 el",
};

} // namespace GameEndTexts
