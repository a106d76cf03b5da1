// What the welcome dialogs tell the player that C++ chooses or fills in.
#pragma once

#include "core/text/counted_text.h"

namespace WelcomeTexts {

// The count picks the plural form and the number takes the place of %1. Persian and Turkish use
// one form for each count.
inline constexpr CountedText giftTicketsRow{
    .fa = "%1 آس هدیه",
    .en = {.one = "%1 welcome ticket", .other = "%1 welcome tickets"},
    .ar = {.one = "%1 تذكرة ترحيب",
           .two = "%1 تذكرتا ترحيب",
           .few = "%1 تذاكر ترحيب",
           .many = "%1 تذكرة ترحيب",
           .other = "%1 تذكرة ترحيب"},
    .tr = "%1 hoş geldin bileti",
};
// Takes the count for the plural form and a separate text for %1, so the caller decides how the
// digits look.
inline constexpr CountedText vipDaysRow{
    .fa = "%1 روز اشتراک رایگان VIP",
    .en = {.one = "%1 day free VIP", .other = "%1 days free VIP"},
    .ar = {.one = "%1 يوم VIP مجاناً",
           .two = "%1 يومان VIP مجاناً",
           .few = "%1 أيام VIP مجاناً",
           .many = "%1 يومًا VIP مجاناً",
           .other = "%1 يوم VIP مجاناً"},
    .tr = "%1 gün ücretsiz VIP",
};

} // namespace WelcomeTexts
