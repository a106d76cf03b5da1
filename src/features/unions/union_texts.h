// The texts of the union screen that depend on its state.
#pragma once

#include "core/text/localized_text.h"

namespace UnionTexts {

inline constexpr LocalizedText myUnion{
    .fa = "اتحاد من",
    .en = "My Union",
    .ar = "اتحادي",
    .tr = "Birliğim",
};
inline constexpr LocalizedText joinUnion{
    .fa = "عضویت در اتحاد",
    .en = "Join Union",
    .ar = "الانضمام لاتحاد",
    .tr = "Birliğe katıl",
};
inline constexpr LocalizedText editUnion{
    .fa = "ویرایش اتحاد",
    .en = "Edit Union",
    .ar = "تعديل الاتحاد",
    .tr = "Birliği düzenle",
};
inline constexpr LocalizedText search{
    .fa = "جستجو",
    .en = "Search",
    .ar = "بحث",
    .tr = "Ara",
};

inline constexpr LocalizedText alreadyJoined{
    .fa = "عضو هستید",
    .en = "Already joined",
    .ar = "أنت عضو بالفعل",
    .tr = "Zaten üyesin",
};
// A full union, in other words than a full table.
inline constexpr LocalizedText full{
    .fa = "عضویت تکمیل",
    .en = "Full",
    .ar = "مكتمل",
    .tr = "Dolu",
};

inline constexpr LocalizedText joined{
    .fa = "با موفقیت به اتحاد پیوستید",
    .en = "You joined the union",
    .ar = "انضممت إلى الاتحاد",
    .tr = "Birliğe katıldın",
};
inline constexpr LocalizedText left{
    .fa = "از اتحاد خارج شدید",
    .en = "You left the union",
    .ar = "غادرت الاتحاد",
    .tr = "Birlikten ayrıldın",
};
inline constexpr LocalizedText deleted{
    .fa = "اتحاد حذف شد",
    .en = "Union deleted",
    .ar = "تم حذف الاتحاد",
    .tr = "Birlik silindi",
};
inline constexpr LocalizedText updated{
    .fa = "اتحاد با موفقیت ویرایش شد",
    .en = "Union updated successfully",
    .ar = "تم تحديث الاتحاد بنجاح",
    .tr = "Birlik başarıyla güncellendi",
};
inline constexpr LocalizedText created{
    .fa = "اتحاد با موفقیت ساخته شد",
    .en = "Union created successfully",
    .ar = "تم إنشاء الاتحاد بنجاح",
    .tr = "Birlik başarıyla kuruldu",
};
inline constexpr LocalizedText flagSelected{
    .fa = "پرچم انتخاب شد",
    .en = "Flag selected",
    .ar = "تم اختيار العلم",
    .tr = "Bayrak seçildi",
};

} // namespace UnionTexts
