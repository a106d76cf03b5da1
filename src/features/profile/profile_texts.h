// What the profile tells the player that C++ chooses or fills in.
#pragma once

#include "core/text/counted_text.h"

namespace ProfileTexts {

inline constexpr CountedText freeChanges{
    .fa = "%1 تغییر رایگان باقی مانده است.",
    .en = {.one = "%1 free change left.", .other = "%1 free changes left."},
    .ar = {.one = "تبقّى %1 تغيير مجاني.",
           .two = "تبقّى %1 تغييران مجانيان.",
           .few = "تبقّى %1 من التغييرات المجانية.",
           .many = "تبقّى %1 من التغييرات المجانية.",
           .other = "تبقّى %1 من التغييرات المجانية."},
    .tr = "%1 ücretsiz değişiklik kaldı.",
};

} // namespace ProfileTexts
