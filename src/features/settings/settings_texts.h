// The texts of the settings that C++ chooses.
#pragma once

#include "core/text/counted_text.h"
#include "core/text/localized_text.h"

namespace SettingsTexts {

// A deck that the catalogue does not know is named plainly, not by the standard deck's own name.
inline constexpr LocalizedText standardDeck{.fa = "ساده", .en = "Standard", .ar = "عادي", .tr = "Standart"};

inline constexpr CountedText seconds{
    .fa = "%1 ثانیه",
    .en = {.one = "%1 second", .other = "%1 seconds"},
    .ar = {.one = "%1 ثانية", .two = "%1 ثانيتان", .few = "%1 ثوانٍ", .many = "%1 ثانية", .other = "%1 ثانية"},
    .tr = "%1 saniye",
};

} // namespace SettingsTexts
