// The texts of the settings that C++ chooses.
#pragma once

#include "core/text/localized_text.h"

namespace SettingsTexts {

inline constexpr LocalizedText standardDeck{.fa = "ساده", .en = "Standard", .ar = "عادي", .tr = "Standart"};

} // namespace SettingsTexts
