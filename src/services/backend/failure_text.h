// What the player is told when a request has failed for no reason that they could act on.
#pragma once

#include "core/text/localized_text.h"

inline constexpr LocalizedText requestFailedText{
    .fa = "عملیات انجام نشد. دوباره تلاش کنید",
    .en = "Something went wrong. Please try again",
    .ar = "حدث خطأ. يرجى المحاولة مرة أخرى",
    .tr = "Bir şeyler ters gitti. Lütfen tekrar dene",
};
