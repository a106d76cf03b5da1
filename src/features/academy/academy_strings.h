// The texts of the academy that are chosen or filled in by its view-models. Their numbers are in Latin digits.
#pragma once

#include "core/text/counted_text.h"
#include "core/text/localized_text.h"

namespace AcademyStrings {

// The plus sign and "XP" are part of the text, so %1 takes the bare amount. It must be passed as
// text already, since LocalizedText makes a QString of each argument and does not format numbers.
inline constexpr LocalizedText claimReward{
    .fa = "دریافت جایزه آکادمی (%1+ XP)",
    .en = "Claim academy reward (%1+ XP)",
    .ar = "استلام جائزة الأكاديمية (%1+ XP)",
    .tr = "Akademi ödülünü al (%1+ XP)",
};
inline constexpr LocalizedText claimingReward{
    .fa = "در حال دریافت جایزه...",
    .en = "Claiming reward...",
    .ar = "جارٍ استلام الجائزة...",
    .tr = "Ödül alınıyor...",
};
inline constexpr LocalizedText claimSuccess{
    .fa = "جایزه آکادمی دریافت شد: %1+ XP",
    .en = "Academy reward claimed: %1+ XP",
    .ar = "تم استلام جائزة الأكاديمية: %1+ XP",
    .tr = "Akademi ödülü alındı: %1+ XP",
};
inline constexpr LocalizedText claimFailed{
    .fa = "دریافت جایزه انجام نشد. اتصال خود را بررسی کنید.",
    .en = "Could not claim the reward. Check your connection.",
    .ar = "تعذّر استلام الجائزة. تحقق من اتصالك.",
    .tr = "Ödül alınamadı. Bağlantını kontrol et.",
};
inline constexpr LocalizedText rewardClaimedWithXp{
    .fa = "آکادمی کامل شد و جایزه %1+ XP دریافت شده است",
    .en = "Academy complete — %1+ XP reward claimed",
    .ar = "اكتملت الأكاديمية — تم استلام جائزة %1+ XP",
    .tr = "Akademi tamamlandı — %1+ XP ödülü alındı",
};
// Both numbers go in with one call, %1 the lessons done and %2 all of them: 3 and 12 give "3 / 12"
// in English.
inline constexpr LocalizedText lessonsCompletedCount{
    .fa = "%1 از %2",
    .en = "%1 / %2",
    .ar = "%1 / %2",
    .tr = "%1 / %2",
};
// Counted by %2, the number of lessons.
inline constexpr CountedText lessonsCompleted{
    .fa = "%1 از %2 درس تکمیل شده",
    .en = {.one = "%1 of %2 lesson completed", .other = "%1 of %2 lessons completed"},
    .ar = {.one = "اكتمل %1 من %2 درس",
           .two = "اكتمل %1 من %2 درسين",
           .few = "اكتمل %1 من %2 دروس",
           .many = "اكتمل %1 من %2 درساً",
           .other = "اكتمل %1 من %2 درس"},
    .tr = "%2 dersten %1 tanesi tamamlandı",
};
// The sign's side and shape depend on the language. In the Turkish text the first percent sign is
// literal and %1 follows it, so 40 gives "%40", while English gives "40%".
inline constexpr LocalizedText percent{.fa = "٪%1", .en = "%1%", .ar = "%1٪", .tr = "%%1"};
// Here %1 is itself the number that picks the form: in Arabic 2 takes `two`, 5 `few`, 15 `many`
// and 100 `other`. Called with the count alone, it writes the number in the locale's digits; to
// keep Latin digits, pass the written number as the second argument. English repeats its form
// because CountForm has no default.
inline constexpr CountedText readMinutes{
    .fa = "%1 دقیقه مطالعه",
    .en = {.one = "%1 min read", .other = "%1 min read"},
    .ar = {.one = "%1 دقيقة قراءة",
           .two = "%1 دقيقتا قراءة",
           .few = "%1 دقائق قراءة",
           .many = "%1 دقيقة قراءة",
           .other = "%1 دقيقة قراءة"},
    .tr = "%1 dk okuma",
};
// Abbreviated or unchanging nouns, so one form per language serves every number and no CountedText
// is needed.
inline constexpr LocalizedText readMinutesShort{.fa = "%1 دقیقه", .en = "%1 min", .ar = "%1 د", .tr = "%1 dk"};
inline constexpr LocalizedText nextLesson{
    .fa = "درس بعدی: %1",
    .en = "Next lesson: %1",
    .ar = "الدرس التالي: %1",
    .tr = "Sonraki ders: %1",
};
inline constexpr LocalizedText lessonLocked{
    .fa = "برای باز شدن این درس، درس‌های قبلی مسیر را کامل کنید.",
    .en = "Complete earlier lessons on the path to unlock this one.",
    .ar = "أكمل الدروس السابقة في المسار لفتح هذا الدرس.",
    .tr = "Bu dersi açmak için yoldaki önceki dersleri tamamla.",
};
inline constexpr LocalizedText topicsAll{.fa = "همه", .en = "All", .ar = "الكل", .tr = "Tümü"};

// The order is fixed by playerLevelLabel, which picks by index; the last entry is kept for a
// player who has finished every lesson.
inline constexpr std::array<LocalizedText, 4> playerLevels{{
    {.fa = "بازیکن مبتدی", .en = "Beginner player", .ar = "لاعب مبتدئ", .tr = "Başlangıç oyuncusu"},
    {.fa = "بازیکن متوسط", .en = "Intermediate player", .ar = "لاعب متوسط", .tr = "Orta seviye oyuncu"},
    {.fa = "بازیکن پیشرفته", .en = "Advanced player", .ar = "لاعب متقدّم", .tr = "İleri seviye oyuncu"},
    {.fa = "استاد حکم", .en = "Hokm master", .ar = "أستاذ الحكم", .tr = "Hokm ustası"},
}};

// One entry shorter than playerLevels, so an index meant for that array can run past the end of
// this one.
inline constexpr std::array<LocalizedText, 3> levels{{
    {.fa = "مبتدی", .en = "Beginner", .ar = "مبتدئ", .tr = "Başlangıç"},
    {.fa = "متوسط", .en = "Intermediate", .ar = "متوسط", .tr = "Orta"},
    {.fa = "حرفه‌ای", .en = "Pro", .ar = "محترف", .tr = "Profesyonel"},
}};

inline constexpr std::array<LocalizedText, 9> categories{{
    {.fa = "آموزش مقدماتی", .en = "Getting started", .ar = "البداية", .tr = "Başlangıç"},
    {.fa = "قوانین بازی", .en = "Game rules", .ar = "قواعد اللعب", .tr = "Oyun kuralları"},
    {.fa = "انتخاب حکم", .en = "Choosing trump", .ar = "اختيار الحكم", .tr = "Koz seçimi"},
    {.fa = "بازی تیمی", .en = "Team play", .ar = "اللعب الجماعي", .tr = "Takım oyunu"},
    {.fa = "مدیریت کارت‌ها", .en = "Card management", .ar = "إدارة الأوراق", .tr = "Kâğıt yönetimi"},
    {.fa = "کارت‌شماری", .en = "Card counting", .ar = "عدّ الأوراق", .tr = "Kâğıt sayma"},
    {.fa = "تکنیک‌های حرفه‌ای",
     .en = "Pro techniques",
     .ar = "تقنيات احترافية",
     .tr = "Profesyonel teknikler"},
    {.fa = "اشتباهات رایج", .en = "Common mistakes", .ar = "أخطاء شائعة", .tr = "Sık yapılan hatalar"},
    {.fa = "استراتژی برد", .en = "Winning strategy", .ar = "استراتيجية الفوز", .tr = "Kazanma stratejisi"},
}};

// Picked by index in recommendedBody, from no lesson completed to twelve or more, so a new text or
// a changed order needs its arithmetic changed too.
inline constexpr std::array<LocalizedText, 6> recommendations{{
    {.fa = "از قدم اول شروع کنید؛ تا فهمیدن حکم فقط چند دقیقه فاصله دارید.",
     .en = "Start from the first step — you are only minutes away from understanding Hokm.",
     .ar = "ابدأ من الخطوة الأولى — تفصلك دقائق فقط عن فهم الحكم.",
     .tr = "İlk adımdan başla — Hokm’u anlamana yalnızca birkaç dakika var."},
    {.fa = "به نظر می‌رسد برای یادگیری کارت‌شماری آماده‌اید.",
     .en = "You look ready to learn card counting.",
     .ar = "يبدو أنك جاهز لتعلّم عدّ الأوراق.",
     .tr = "Kâğıt saymayı öğrenmeye hazır görünüyorsun."},
    {.fa = "اصول را می‌دانید؛ وقت آن است که مثل یک تیم واقعی بازی کنید.",
     .en = "You know the basics — time to play like a real team.",
     .ar = "تعرف الأساسيات — حان وقت اللعب كفريق حقيقي.",
     .tr = "Temelleri biliyorsun — gerçek bir takım gibi oynama zamanı."},
    {.fa = "پایه‌ها تمام شد؛ تکنیک‌های حرفه‌ای در انتظار شماست.",
     .en = "Fundamentals done — pro techniques await.",
     .ar = "انتهت الأساسيات — التقنيات الاحترافية بانتظارك.",
     .tr = "Temeller bitti — profesyonel teknikler seni bekliyor."},
    {.fa = "فقط یک قدم تا بازی حرفه‌ای فاصله دارید.",
     .en = "You are one step away from pro-level play.",
     .ar = "تفصلك خطوة واحدة عن اللعب الاحترافي.",
     .tr = "Profesyonel oyuna bir adım kaldı."},
    {.fa = "با توجه به پیشرفت شما، این بهترین درس بعدی است.",
     .en = "Based on your progress, this is the best next lesson.",
     .ar = "بحسب تقدمك، هذا أفضل درس تالٍ.",
     .tr = "İlerlemene göre sıradaki en iyi ders bu."},
}};

inline QString readProgressPercent(double fraction)
{
    // Rounds to the nearest whole percent, so 0.456 shows 46 and 0.996 already shows 100. The
    // fraction is not clamped: 1.2 would show 120. QString::number writes Latin digits whatever
    // the language.
    return percent(QString::number(qRound(100 * fraction)));
}

inline QString playerLevelLabel(int completed, int total)
{
    // Completion is tested first, so finishing a short academy of 3 lessons gives the top level
    // although 3 alone would be a beginner's count. Requiring a total above zero keeps 0 of 0 from
    // counting as finished. Otherwise 0 to 3 lessons give the first level, 4 to 8 the second and 9
    // or more the third.
    return playerLevels[total > 0 && completed >= total ? 3 : completed > 8 ? 2 : completed < 4 ? 0 : 1]();
}

// One text for no lesson, and then one for every three.
inline QString recommendedBody(int completed)
{
    // Integer division makes the steps: 1 and 2 lessons give index 1, 3 to 5 give 2, 6 to 8 give
    // 3, 9 to 11 give 4. From 12 on the cap holds it at 5, the last entry. Zero is handled apart
    // because the formula would give it index 1. The count is expected not to be negative.
    return recommendations[completed == 0 ? 0 : std::min(completed / 3 + 1, 5)]();
}

} // namespace AcademyStrings
