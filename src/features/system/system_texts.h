// The texts of the gates that depend on what the server said.
#pragma once

#include "core/text/localized_text.h"

namespace SystemTexts {

// The maintenance view's title while the server can be reached; when it cannot, that view takes a
// common text about the link instead.
inline constexpr LocalizedText upgradeInProgress{
    .fa = "در حال ارتقای سرور هستیم",
    .en = "Server upgrade in progress",
    .ar = "جاري ترقية الخادم",
    .tr = "Sunucu yükseltmesi sürüyor",
};

// Each language has to keep the %1, or the version has no place to go.
inline constexpr LocalizedText latestVersion{
    .fa = "آخرین نسخه: %1",
    .en = "Latest version: %1",
    .ar = "أحدث إصدار: %1",
    .tr = "Son sürüm: %1",
};

inline constexpr LocalizedText serverWithoutGame{
    .fa = "این سرور بازی را اجرا نمی‌کند",
    .en = "This server does not run the game",
    .ar = "هذا الخادم لا يشغّل اللعبة",
    .tr = "Bu sunucu oyunu çalıştırmıyor",
};

// Takes no argument: the address it speaks of has its own line, made from serverAddress.
inline constexpr LocalizedText serverWithoutGameMessage{
    .fa =
        "سرور پاسخ می‌دهد، اما بازی حکم روی آن نصب نیست. نشانی سرور را بررسی کنید یا بعداً دوباره تلاش کنید.",
    .en = "The server answers, but the Hokm game is not installed on it. Check the server address, or try again later.",
    .ar = "الخادم يستجيب، لكن لعبة الحكم غير مثبتة عليه. تحقق من عنوان الخادم أو حاول مرة أخرى لاحقًا.",
    .tr = "Sunucu yanıt veriyor, ancak Hokm oyunu üzerinde kurulu değil. Sunucu adresini kontrol edin veya daha sonra "
          "tekrar deneyin.",
};

// The caller wraps the address in direction isolates before it replaces %1, so the right-to-left
// texts need no marks here.
inline constexpr LocalizedText serverAddress{
    .fa = "سرور: %1",
    .en = "Server: %1",
    .ar = "الخادم: %1",
    .tr = "Sunucu: %1",
};

} // namespace SystemTexts
