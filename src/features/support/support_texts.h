// The texts of the help desk that are chosen or filled in by its view-models.
#pragma once

#include "core/text/counted_text.h"
#include "core/text/formats.h"
#include "core/text/localized_text.h"

namespace SupportTexts {

// Holds each text of the help desk in four languages, as constants that are called like functions
// to get a string. Where a text contains %1, the caller passes what goes there. Designated
// initializers must follow the order of the struct's fields, so a new text has to list its
// languages in the same order as these.
inline constexpr LocalizedText invitation{
    .fa = "سوال خود را بنویسید تا کارشناسان پاسخ دهند.",
    .en = "Write your question and our team will answer you.",
    .ar = "اكتب سؤالك وسيجيبك فريقنا.",
    .tr = "Sorunu yaz, ekibimiz yanıtlasın.",
};
inline constexpr LocalizedText conversations{
    .fa = "گفتگوها با پشتیبانی",
    .en = "Support conversations",
    .ar = "محادثات الدعم",
    .tr = "Destek konuşmaları",
};
// Called with the count twice: as a number, which selects the plural form, and as the text for %1.
// Persian and Turkish use one form for all counts.
inline constexpr CountedText conversationCount{
    .fa = "%1 گفتگو",
    .en = {.one = "%1 conversation", .other = "%1 conversations"},
    .ar = {.one = "%1 محادثة", .two = "%1 محادثتان", .few = "%1 محادثات", .many = "%1 محادثة", .other = "%1 محادثة"},
    .tr = "%1 konuşma",
};
// %1 is a formatted duration; cooldownNotice() below fills it in.
inline constexpr LocalizedText cooldown{
    .fa =
        "یک پیام در انتظار پاسخ دارید. تا %1 دیگر یا به‌محض پاسخ پشتیبانی می‌توانید پیام تازه بنویسید.",
    .en = "You already have a message awaiting a reply. You can write again in %1, or as soon as support answers.",
    .ar = "لديك رسالة بانتظار الرد. يمكنك الكتابة مجدداً خلال %1، أو فور رد الدعم.",
    .tr = "Yanıt bekleyen bir mesajın var. %1 sonra veya destek yanıtlar yanıtlamaz yeniden yazabilirsin.",
};
// The 24 hours are fixed wording. The wait that is actually applied comes with the server's
// cooldown, so a change there does not reach this text.
inline constexpr LocalizedText dayRule{
    .fa =
        "پس از ارسال پیام، تا ۲۴ ساعت نمی‌توانید پیام تازه‌ای بنویسید. به‌محض پاسخ پشتیبانی می‌توانید ادامه دهید.",
    .en =
        "After you send a message you must wait 24 hours before writing again. As soon as support replies, you can answer right away.",
    .ar = "بعد إرسال رسالة يجب الانتظار 24 ساعة قبل الكتابة مجدداً. فور رد الدعم يمكنك الإجابة فوراً.",
    .tr =
        "Mesaj gönderdikten sonra yeniden yazmak için 24 saat beklemelisin. Destek yanıtlar yanıtlamaz hemen cevap verebilirsin.",
};
// %1 is the title of the article the player came from, shown until the conversation has a ticket.
inline constexpr LocalizedText origin{
    .fa = "شروع از: %1",
    .en = "Opened from: %1",
    .ar = "بدأت من: %1",
    .tr = "Şuradan açıldı: %1",
};
inline constexpr LocalizedText closed{
    .fa =
        "این گفتگو بسته شده است. اگر هنوز مشکل دارید، گفتگوی تازه‌ای شروع کنید.",
    .en = "This conversation is closed. Start a new one if you still need help.",
    .ar = "هذه المحادثة مغلقة. ابدأ واحدة جديدة إن احتجت مساعدة.",
    .tr = "Bu konuşma kapandı. Hâlâ yardıma ihtiyacın varsa yenisini başlat.",
};
// Answers a draft that is empty after trimming, before anything is sent.
inline constexpr LocalizedText writeFirst{
    .fa = "لطفاً متن پیام را بنویسید.",
    .en = "Please write your message first.",
    .ar = "يرجى كتابة رسالتك أولاً.",
    .tr = "Lütfen önce mesajını yaz.",
};
// For failures that carry no cooldown; those that do show the remaining wait instead.
inline constexpr LocalizedText sendFailed{
    .fa = "ارسال پیام انجام نشد؛ دوباره تلاش کنید.",
    .en = "The message could not be sent. Please try again.",
    .ar = "تعذّر إرسال الرسالة. يرجى المحاولة مرة أخرى.",
    .tr = "Mesaj gönderilemedi. Lütfen tekrar dene.",
};
inline constexpr LocalizedText sent{
    .fa = "پیام شما برای پشتیبانی ثبت شد.",
    .en = "Your message was sent to support.",
    .ar = "أُرسلت رسالتك إلى الدعم.",
    .tr = "Mesajın desteğe iletildi.",
};

// Shared by the home page, the chat's notice and the toast after a refused message, so the three
// word the wait alike.
inline QString cooldownNotice(Milliseconds remaining)
{
    return cooldown(formatRemainingDuration(remaining));
}

} // namespace SupportTexts
