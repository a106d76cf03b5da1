// The texts of the settings that C++ chooses.
#pragma once

#include "core/text/localized_text.h"

namespace SettingsTexts {

// A deck that the catalogue does not know is named plainly, not by the standard deck's own name.
inline constexpr LocalizedText standardDeck{.fa = "ساده", .en = "Standard", .ar = "عادي", .tr = "Standart"};

} // namespace SettingsTexts
