// The status texts of a match.
#pragma once

#include "core/text/localized_text.h"

namespace HokmStrings {

// Each text holds its wording in four languages side by side as a compile-time constant, so none
// has to be built at run time. The hakem's title keeps %1 in each language as the place for an
// inserted text.
inline constexpr LocalizedText dealingCards{
    .fa = "در حال پخش کارت‌ها…",
    .en = "Dealing cards…",
    .ar = "جاري توزيع الأوراق…",
    .tr = "Kâğıtlar dağıtılıyor…",
};

inline constexpr LocalizedText dealingFirstFive{
    .fa = "پخش ۵ کارت اول…",
    .en = "Dealing first 5 cards…",
    .ar = "توزيع أول 5 أوراق…",
    .tr = "İlk 5 kâğıt dağıtılıyor…",
};

inline constexpr LocalizedText hakemChoosingTrumpLine{
    .fa = "در حال انتخاب کردن حکم است",
    .en = "Choosing trump",
    .ar = "يختار الحكم",
    .tr = "Koz seçiyor",
};

inline constexpr LocalizedText hakemChoosingTrumpTitle{
    .fa = "حاکم %1",
    .en = "Hakem %1",
    .ar = "الحاكم %1",
    .tr = "Hâkim %1",
};

} // namespace HokmStrings
