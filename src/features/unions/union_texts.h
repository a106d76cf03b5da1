// The texts of the union screen that depend on its state.
#pragma once

#include "core/text/counted_text.h"
#include "core/text/localized_text.h"

namespace UnionTexts {

// Called with the count, which selects the plural form, and with the digits for %1 as ready text.
// In English, 7 gives "seconds" and 1 gives "second"; Persian and Turkish use one form for every
// count.
inline constexpr CountedText deletingIn{
    .fa = "حذف اتحاد تا %1 ثانیه دیگر…",
    .en = {.one = "Deleting union in %1 second…", .other = "Deleting union in %1 seconds…"},
    .ar = {.one = "حذف الاتحاد خلال %1 ثانية…",
           .two = "حذف الاتحاد خلال %1 ثانيتين…",
           .few = "حذف الاتحاد خلال %1 ثوانٍ…",
           .many = "حذف الاتحاد خلال %1 ثانية…",
           .other = "حذف الاتحاد خلال %1 ثانية…"},
    .tr = "Birlik %1 saniye içinde silinecek…",
};

// Heads the player's own card. It also labels the section for a member, or when the membership
// could not be loaded.
inline constexpr LocalizedText myUnion{
    .fa = "اتحاد من",
    .en = "My Union",
    .ar = "اتحادي",
    .tr = "Birliğim",
};
// Takes the place of "My Union" for a player without one, both as the section's label and as the
// title of the search panel shown there.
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

// labelOf puts this text and the next into a constexpr array with a deduced element type, so both
// must stay constexpr and of the same type as the other labels there.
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

// This text and those below are toasts, shown only after the action has succeeded.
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
// Confirms a choice within the form; the union itself changes only after a submit.
inline constexpr LocalizedText flagSelected{
    .fa = "پرچم انتخاب شد",
    .en = "Flag selected",
    .ar = "تم اختيار العلم",
    .tr = "Bayrak seçildi",
};

} // namespace UnionTexts
