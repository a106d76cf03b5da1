// The terms, and the labels that depend on which of them is shown.
#pragma once

#include "core/text/localized_text.h"

namespace TermsTexts {

// Holds the wording for the terms screen in Persian, English, Arabic and Turkish.
// TermsAcceptanceViewModel calls these constants like functions: terms() takes one of the two long
// texts by its step, and proceedLabel() takes this label for the religious step, while the usage
// step has its label from CommonTexts. Designated initializers must follow the order in which the
// members are declared, so a new entry has to keep to fa, en, ar, tr. The letters stand in the
// literals as they are, so the file must keep an encoding that holds all these scripts, such as
// UTF-8.
inline constexpr LocalizedText next{
    .fa = "بعدی",
    .en = "Next",
    .ar = "التالي",
    .tr = "İleri",
};

// Two paragraphs in each language: first the ruling on entry fees and prizes, then the statement
// that the game is played alone and offline against artificial intelligence. The Persian text
// quotes the question and the answer word for word in guillemets, while the other three retell
// them, so a change to the quotation has to be carried over by meaning. Neighbouring literals are
// joined by the compiler with nothing between them; the blank line comes only from the \n\n that
// ends the first.
inline constexpr LocalizedText religious{
    .fa =
        "بنا بر استفتاء مورخ ۱۳۹۹/۰۹/۱۹ از مقام معظم رهبری با موضوع «بازی‌های اینترنتی که برای ورود به بازی باید مبلغی پرداخت شود و اگر برنده شوید جایزه به شما تعلق می‌گیرد» و پاسخ ایشان به شرح «اگر برگزارکننده مسابقه مبلغی از شرکت‌کنندگان به عنوان حق‌الزحمه و شرط شرکت در مسابقه برای خودش دریافت کند و بعد از مالکیت، با مال خود جایزه بپردازد، اشکال ندارد» این بازی شامل حکم قمار نمی‌باشد. مقلدین سایر مراجع معظم می‌توانند به فتوای مرجع تقلید خود مراجعه نمایند.\n\n"
        "بازی صرفاً به صورت تک‌نفره و آفلاین بوده و حریف شما در بازی هوش مصنوعی است.",
    .en =
        "Based on the inquiry dated 1399/09/19 from the Supreme Leader regarding online games where an entry fee is paid and winners receive a prize, the answer states that if the organizer receives a fee from participants as compensation and a condition of entry, and later pays prizes from their own property, it is permissible. This game is not considered gambling. Followers of other marja may refer to their own authority's fatwa.\n\n"
        "This game is single-player and offline, and your opponent is artificial intelligence.",
    .ar =
        "بناءً على الاستفتاء المؤرخ في 1399/09/19 من المرشد الأعلى بشأن الألعاب عبر الإنترنت التي يُدفع فيها رسم للدخول وينال الفائز جائزة، جاء في الجواب أنه إذا أخذ المنظّم من المشاركين مبلغاً أجراً له وشرطاً للمشاركة، ثم دفع الجوائز من ماله الخاص، فلا إشكال في ذلك. فلا تُعدّ هذه اللعبة قماراً. ويمكن لمقلّدي سائر المراجع الرجوع إلى فتوى مرجعهم.\n\n"
        "هذه اللعبة فردية وتعمل دون اتصال، وخصمك فيها هو الذكاء الاصطناعي.",
    .tr =
        "Giriş ücreti ödenen ve kazananların ödül aldığı çevrim içi oyunlar hakkında Dinî Lider'e 1399/09/19 tarihinde sorulan sorunun cevabına göre; düzenleyici, katılımcılardan emeğinin karşılığı ve katılım şartı olarak ücret alır ve ödülleri daha sonra kendi malından öderse bunda sakınca yoktur. Bu oyun kumar sayılmaz. Başka mercileri taklit edenler kendi mercilerinin fetvasına başvurabilir.\n\n"
        "Bu oyun tek oyunculu ve çevrim dışıdır; rakibin yapay zekâdır.",
};

// Seven paragraphs in each language, in the same order: consent by use, entertainment only,
// friendly competition, cheating, offensive language, data, and copying. A change to one condition
// therefore belongs in the same place in all four. Every paragraph but the last ends in \n\n, so
// one added at the end needs that break put on the paragraph before it, or the two run together. A
// comma belongs only after the last literal of a language; one placed earlier would end the
// initializer there. Acceptance is marked without this text being passed along, so new wording
// alone does not alter a mark already made.
inline constexpr LocalizedText usage{
    .fa =
        "ورود و استفاده از این بازی به منزلهٔ مطالعه و موافقت با شرایط زیر است:\n\n"
        "این بازی صرفاً جنبهٔ سرگرمی و آموزشی دارد و هرگونه شرط‌بندی، قمار یا تبادل مالی در آن به طور کامل غیرممکن و ممنوع است.\n\n"
        "بازیکنان تنها در قالب جدول امتیازات داخلی بازی با یکدیگر رقابت دوستانه دارند و هیچ‌گونه تبادل مالی یا واقعی میان کاربران وجود ندارد.\n\n"
        "هرگونه تقلب، دستکاری در داده‌ها، یا استفاده از نرم‌افزارهای غیرمجاز ممنوع است و در صورت شناسایی، حساب کاربر از دسترس خارج خواهد شد.\n\n"
        "استفاده از الفاظ رکیک، محتوای توهین‌آمیز یا مغایر با قوانین و موازین اخلاقی و شرعی در بخش‌های مختلف بازی ممنوع است.\n\n"
        "این بازی به هیچ عنوان به اطلاعات شخصی، مالی یا ارتباطات کاربر دسترسی ندارد و صرفاً از داده‌های محلی دستگاه برای ذخیرهٔ پیشرفت بازی استفاده می‌کند.\n\n"
        "هرگونه کپی‌برداری از طراحی‌ها، کارت‌ها، رابط کاربری (UX)، طراحی داخلی بازی (از جمله میز و ...)، طرح و لوگوی بازی ممنوع بوده و پیگرد قانونی دارد.",
    .en =
        "Entering and using this game means you have read and agree to the following conditions:\n\n"
        "This game is for entertainment and educational purposes only. Betting, gambling, or any real-money exchange is completely impossible and forbidden.\n\n"
        "Players compete only through in-game scoreboards in a friendly manner. There is no real or financial exchange between users.\n\n"
        "Cheating, data manipulation, or use of unauthorized software is forbidden. Violators will lose access to their account.\n\n"
        "Offensive language, insulting content, or anything against laws and ethical/religious standards is forbidden in all parts of the game.\n\n"
        "This game does not access personal, financial, or communication data. Only local device data is used to save game progress.\n\n"
        "Any copying of designs, cards, user interface (UX), in-game design (including tables, etc.), artwork, or the game logo is prohibited and subject to legal action.",
    .ar =
        "دخولك هذه اللعبة واستخدامها يعني أنك قرأت الشروط التالية ووافقت عليها:\n\n"
        "هذه اللعبة للترفيه والتعليم فقط. المراهنة والقمار وأي تبادل لأموال حقيقية أمور مستحيلة وممنوعة تماماً.\n\n"
        "يتنافس اللاعبون ودّياً عبر جداول النقاط داخل اللعبة فقط، ولا يوجد أي تبادل حقيقي أو مالي بين المستخدمين.\n\n"
        "يُمنع الغش والتلاعب بالبيانات واستخدام البرامج غير المصرّح بها، ويفقد المخالف إمكانية الوصول إلى حسابه.\n\n"
        "تُمنع الألفاظ البذيئة والمحتوى المسيء وكل ما يخالف القوانين والمعايير الأخلاقية والدينية في جميع أقسام اللعبة.\n\n"
        "لا تصل هذه اللعبة إلى البيانات الشخصية أو المالية أو بيانات الاتصالات، وتستخدم بيانات الجهاز المحلية فقط لحفظ التقدم.\n\n"
        "يُمنع نسخ التصاميم أو الأوراق أو واجهة المستخدم (UX) أو التصميم الداخلي للعبة (ومنه الطاولات وغيرها) أو الرسوم أو شعار اللعبة، ويعرّض صاحبه للملاحقة القانونية.",
    .tr =
        "Bu oyuna girmen ve oyunu kullanman, aşağıdaki koşulları okuyup kabul ettiğin anlamına gelir:\n\n"
        "Bu oyun yalnızca eğlence ve eğitim amaçlıdır. Bahis, kumar ve her türlü gerçek para alışverişi tamamen imkânsız ve yasaktır.\n\n"
        "Oyuncular yalnızca oyun içi puan tablolarında dostça yarışır. Kullanıcılar arasında gerçek ya da mali bir alışveriş yoktur.\n\n"
        "Hile yapmak, verileri değiştirmek ya da izinsiz yazılım kullanmak yasaktır. Bunu yapanlar hesaplarına erişimi kaybeder.\n\n"
        "Küfür, hakaret içeren içerik ve yasalara ya da ahlaki ve dinî ölçülere aykırı her şey oyunun tüm bölümlerinde yasaktır.\n\n"
        "Bu oyun kişisel, mali ya da iletişim verilerine erişmez. İlerlemeyi kaydetmek için yalnızca cihazdaki yerel veriler kullanılır.\n\n"
        "Tasarımların, kartların, kullanıcı arayüzünün (UX), oyun içi tasarımın (masalar vb. dâhil), çizimlerin ya da oyun logosunun kopyalanması yasaktır ve yasal işleme tabidir.",
};

} // namespace TermsTexts
