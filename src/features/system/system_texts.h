// The texts of the gates that depend on what the server said.
#pragma once

#include "core/text/localized_text.h"

namespace SystemTexts {

inline constexpr LocalizedText upgradeInProgress{
    .fa = "در حال ارتقای سرور هستیم",
    .en = "Server upgrade in progress",
    .ar = "جاري ترقية الخادم",
    .tr = "Sunucu yükseltmesi sürüyor",
};

inline constexpr LocalizedText latestVersion{
    .fa = "آخرین نسخه: %1",
    .en = "Latest version: %1",
    .ar = "أحدث إصدار: %1",
    .tr = "Son sürüm: %1",
};

} // namespace SystemTexts
