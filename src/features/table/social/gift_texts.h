// What the player reads about the limits on gifts.
#pragma once

#include "core/text/counted_text.h"
#include "core/text/localized_text.h"

namespace GiftTexts {

// Stands in the drawer once the match's gifts are used up, and in the toast when a gift is refused
// for that reason. The 4 is written out in each language, so it has to change together with
// giftsPerMatch.
inline constexpr LocalizedText matchLimit{
    .fa = "در هر بازی فقط ۴ بار می‌توانید هدیه بدهید.",
    .en = "You can send only 4 gifts per game.",
    .ar = "يمكنك إرسال 4 هدايا فقط في كل لعبة.",
    .tr = "Her oyunda yalnızca 4 hediye gönderebilirsin.",
};

// For a refusal that comes after sending; the drawer explains a spent day with dailyQuotaResetsIn
// instead.
inline constexpr LocalizedText dailyLimit{
    .fa = "در طول روز فقط ۱۲ بار می‌توانید هدیه بدهید.",
    .en = "You can send up to 12 gifts per day.",
    .ar = "يمكنك إرسال حتى 12 هدية في اليوم.",
    .tr = "Günde en fazla 12 hediye gönderebilirsin.",
};

// The caller passes the hours twice, as a number for the form and as text for %1: 1 reads "about 1
// hour", 5 reads "about 5 hours". Persian and Turkish have one sentence for every count.
inline constexpr CountedText dailyQuotaResetsIn{
    .fa =
        "سهمیه روزانه ۱۲ هدیه شما تمام شده است؛ حدود %1 ساعت دیگر (نیمه‌شب) دوباره فعال می‌شود.",
    .en = {.one = "You've used all 12 daily gifts. Your quota resets in about %1 hour (at midnight).",
           .other = "You've used all 12 daily gifts. Your quota resets in about %1 hours (at midnight)."},
    .ar = {.one = "استخدمت كل هداياك اليومية الـ12. يتجدّد الرصيد بعد نحو %1 ساعة (عند منتصف الليل).",
           .two = "استخدمت كل هداياك اليومية الـ12. يتجدّد الرصيد بعد نحو %1 ساعتين (عند منتصف الليل).",
           .few = "استخدمت كل هداياك اليومية الـ12. يتجدّد الرصيد بعد نحو %1 ساعات (عند منتصف الليل).",
           .many = "استخدمت كل هداياك اليومية الـ12. يتجدّد الرصيد بعد نحو %1 ساعة (عند منتصف الليل).",
           .other = "استخدمت كل هداياك اليومية الـ12. يتجدّد الرصيد بعد نحو %1 ساعة (عند منتصف الليل)."},
    .tr = "Günlük 12 hediyenin hepsini kullandın. Kotan yaklaşık %1 saat sonra (gece yarısı) yenilenir.",
};

// The drawer lets a gift be chosen whatever its price, so a lack of coins is told only by the
// refusal.
inline constexpr LocalizedText notEnoughCoins{
    .fa = "سکه کافی برای ارسال این هدیه ندارید.",
    .en = "Not enough coins to send this gift.",
    .ar = "العملات غير كافية لإرسال هذه الهدية.",
    .tr = "Bu hediyeyi göndermek için yeterli jeton yok.",
};

// The drawer opens without asking whether the hand has started, so this too follows a refusal.
inline constexpr LocalizedText notStarted{
    .fa = "پس از شروع دست می‌توانید هدیه بدهید.",
    .en = "Gifts can be sent once the hand has started.",
    .ar = "يمكن إرسال الهدايا بعد بدء الجولة.",
    .tr = "Hediyeler el başladıktan sonra gönderilebilir.",
};

// The fallback of rejectionText(), for refusals that have no sentence of their own.
inline constexpr LocalizedText notSent{
    .fa = "ارسال هدیه انجام نشد؛ دوباره تلاش کنید.",
    .en = "The gift could not be sent. Please try again.",
    .ar = "تعذّر إرسال الهدية. يرجى المحاولة مرة أخرى.",
    .tr = "Hediye gönderilemedi. Lütfen tekrar dene.",
};

} // namespace GiftTexts
