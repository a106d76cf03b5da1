// The words of the friendly hub and its creation page that C++ chooses or fills in.
#pragma once

#include "core/text/localized_text.h"

namespace FriendlyTexts {

inline constexpr LocalizedText noTableWithCode{
    .fa = "میزی با این شماره یافت نشد.",
    .en = "No table found with this code.",
    .ar = "لم يتم العثور على طاولة بهذا الرمز.",
    .tr = "Bu koda sahip masa bulunamadı.",
};

// %1 is the player count.
inline constexpr LocalizedText createTableTitle{
    .fa = "میز %1 نفره بساز",
    .en = "Create %1-player table",
    .ar = "أنشئ طاولة لـ %1 لاعبين",
    .tr = "%1 kişilik masa kur",
};

} // namespace FriendlyTexts
