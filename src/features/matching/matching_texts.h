// What the matching screen and its failure dialog say.
#pragma once

#include "core/text/localized_text.h"

namespace MatchingTexts {

// Each LocalizedText holds one phrase in four languages, so a change of wording has to be made in
// all four fields.
inline constexpr LocalizedText findingPlayers{
    .fa = "در حال یافتن بازیکنان ...",
    .en = "Finding players...",
    .ar = "جاري البحث عن لاعبين...",
    .tr = "Oyuncular aranıyor...",
};
// This text and everyoneFound end in the single ellipsis character, while findingPlayers ends in
// three dots.
inline constexpr LocalizedText reconnecting{
    .fa = "در حال اتصال مجدد…",
    .en = "Reconnecting…",
    .ar = "جاري إعادة الاتصال…",
    .tr = "Yeniden bağlanılıyor…",
};
inline constexpr LocalizedText everyoneFound{
    .fa = "همه پیدا شدند — ورود به بازی…",
    .en = "Everyone found — entering game…",
    .ar = "اكتمل الجميع — الدخول إلى اللعب…",
    .tr = "Herkes bulundu — oyuna giriliyor…",
};
// Names both ways on, trying again and leaving, so it only suits a place that offers the two.
inline constexpr LocalizedText lobbyStopped{
    .fa = "ارتباط با لابی قطع شد. دوباره تلاش کنید یا خارج شوید.",
    .en = "The lobby stopped responding. Try again or exit.",
    .ar = "توقف اللوبي عن الاستجابة. أعد المحاولة أو اخرج.",
    .tr = "Lobi yanıt vermeyi durdurdu. Tekrar deneyin veya çıkın.",
};
// A bare phrase without a full stop, unlike lobbyStopped, which is written as whole sentences.
inline constexpr LocalizedText connectionLost{
    .fa = "اتصال قطع شد",
    .en = "Connection lost",
    .ar = "انقطع الاتصال",
    .tr = "Bağlantı kesildi",
};
inline constexpr LocalizedText noPlayers{
    .fa = "بازیکن پیدا نشد",
    .en = "No players found",
    .ar = "لم يُعثر على لاعبين",
    .tr = "Oyuncu bulunamadı",
};

// These two are the same in every language.
inline constexpr auto noSocket =
    "اتصال به سرور مچ‌کردن برقرار نشد. Nakama را restart کنید.";
// With auto this is a plain const char* in UTF-8, not a LocalizedText.
inline constexpr auto noTable = "اتصال به میز بازی برقرار نشد؛ دوباره تلاش کنید.";

} // namespace MatchingTexts
