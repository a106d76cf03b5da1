// The words of the notification that invites the player back.
#pragma once

#include "core/text/localized_text.h"

namespace EngagementTexts {

// Used for every invitation, whichever text goes with it. EngagementPlan::next() calls the object
// to get the words as a plain string. The English title is written out here, while the other
// languages take theirs from productName.
inline constexpr LocalizedText title{
    .fa = productName.fa,
    .en = "Veltoran Hokm",
    .ar = productName.ar,
    .tr = productName.tr,
};

// For absences under 24 hours. messageFor() takes the day of the month plus the hour of the slot,
// modulo the number of entries, so the array must not be empty, and adding or removing one changes
// which slot gets which text. With eight entries, the slots on the 5th pick 7 at 10:00, 3 at
// 14:30, 7 again at 18:00 and 2 at 21:30. Designated initialisers have to follow the order in
// which the members are declared, so a new entry keeps the order fa, en, ar, tr.
inline constexpr LocalizedText general[]{
    {
        .fa =
            "🔥 امشب میزهای حرفه‌ای داغ‌تر از همیشه‌ان... آماده‌ای یه دست حکم بزنی؟",
        .en = "🔥 Pro tables are hotter than ever tonight... ready for a hand of Hokm?",
        .ar = "🔥 طاولات المحترفين الليلة أسخن من أي وقت... جاهز لجولة حكم؟",
        .tr = "🔥 Profesyonel masalar bu gece her zamankinden sıcak... bir el Hokm’a hazır mısın?",
    },
    {
        .fa = "👑 ولتوران حکم منتظر یه حریف قدرتمندن... نوبت توئه!",
        .en = "👑 The Talvins await a worthy rival... your move!",
        .ar = "👑 الفرتان ينتظرون خصماً يليق... دورك!",
        .tr = "👑 Varelnar layık bir rakip bekliyor... sıra sende!",
    },
    {
        .fa = "🏆 آخرین بردت هنوز یادت نرفته، نه؟ وقتشه یکی دیگه ثبت کنی.",
        .en = "🏆 You still remember your last win, don't you? Time to add another.",
        .ar = "🏆 ما زلت تتذكر فوزك الأخير، أليس كذلك؟ حان وقت إضافة آخر.",
        .tr = "🏆 Son galibiyetini hâlâ hatırlıyorsun, değil mi? Bir tane daha ekleme vakti.",
    },
    {
        .fa = "🎴 کارت‌ها روی میز چیده شدن... فقط جای تو خالیه.",
        .en = "🎴 Cards are on the table... only your seat is empty.",
        .ar = "🎴 الأوراق على الطاولة... مقعدك وحده فارغ.",
        .tr = "🎴 Kâğıtlar masada... yalnızca senin yerin boş.",
    },
    {
        .fa = "✨ پاتوق دوستانه شلوغ شده؛ رفیقات منتظر ورودتن.",
        .en = "✨ The lounge is buzzing — your friends are waiting for you.",
        .ar = "✨ المجلس يعجّ بالحركة — أصدقاؤك ينتظرونك.",
        .tr = "✨ Salon hareketli — arkadaşların seni bekliyor.",
    },
    {
        .fa = "💎 امروز شانس با کیه؟ شاید با اولین دستی که بازی می‌کنی.",
        .en = "💎 Who's lucky today? Maybe whoever plays the first hand.",
        .ar = "💎 من المحظوظ اليوم؟ ربما من يلعب الجولة الأولى.",
        .tr = "💎 Bugün şans kimde? Belki ilk eli oynayanda.",
    },
    {
        .fa = "👀 یه میز خالی منتظر یه بازیکن حرفه‌ایه... وارد می‌شی؟",
        .en = "👀 An empty table awaits a pro... joining?",
        .ar = "👀 طاولة فارغة تنتظر محترفاً... ستنضم؟",
        .tr = "👀 Boş bir masa bir profesyoneli bekliyor... katılıyor musun?",
    },
    {
        .fa = "🎯 اگه امشب بازی نکنی، رقبا ازت جلو می‌زنن!",
        .en = "🎯 Skip tonight and your rivals pull ahead!",
        .ar = "🎯 إن تخطّيت الليلة سيتقدّم خصومك!",
        .tr = "🎯 Bu gece oynamazsan rakiplerin öne geçer!",
    },
};

// For absences from exactly 24 hours to just under 48. The absence is the one measured when the
// plan is made, not when the notification appears at least 30 hours later.
inline constexpr LocalizedText afterADay{
    .fa = "🃏 یه دست بازی، حال و هوات رو عوض می‌کنه...",
    .en = "🃏 One hand can shift your whole mood...",
    .ar = "🃏 جولة واحدة قد تغيّر مزاجك كله...",
    .tr = "🃏 Tek bir el tüm ruh halini değiştirebilir...",
};
// For absences from exactly 48 hours to just under a week, so six days still give this text.
inline constexpr LocalizedText afterTwoDays{
    .fa = "👑 جمع ولتوران حکم، حاکمشون کمه... بریم یه دست؟",
    .en = "👑 The Talvins' table is missing its ruler... fancy a hand?",
    .ar = "👑 طاولة الفرتان ينقصها حاكمها... نلعب جولة؟",
    .tr = "👑 Varelnar masasının hâkimi eksik... bir el atalım mı?",
};
// For a week or more, with no upper limit. messageFor() returns a reference to it, which stays
// valid because the object lives as long as the program.
inline constexpr LocalizedText afterAWeek{
    .fa =
        "🏆 مدت‌هاست روی میز ندیدیمت... هنوز جات برای ولتوران حکم محفوظه.",
    .en = "🏆 It's been ages since we saw you at the table... your seat among the Talvins is still reserved.",
    .ar = "🏆 طال غيابك عن الطاولة... مقعدك بين الفرتان ما زال محجوزاً.",
    .tr = "🏆 Masada seni uzun zamandır görmedik... karvinler arasındaki yerin hâlâ saklı.",
};

} // namespace EngagementTexts
