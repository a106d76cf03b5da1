// The labels that many screens share.
#pragma once

#include "core/net/http.h"
#include "core/text/counted_text.h"
#include "core/text/localized_text.h"
#include "services/backend/failure_text.h"
#include "services/game/entry_texts.h"
#include "services/maintenance/maintenance_guard.h"
#include "widgets/model/view_model.h"

// Offers shared labels to views as properties, and to C++ as static members that are called like
// functions, as linkTrouble() does with weakLink(). READ can name such a member instead of a
// method, because the call that moc writes, yes(), fits a LocalizedText as well. A label for views
// therefore needs two entries, the member and its property; a member without a property, such as
// proceed or codeSentTo, is for C++ code. A binding holds a plain string and reads it again when
// the inherited changed signal is emitted.
class CommonTexts : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString productName READ product NOTIFY changed)
    Q_PROPERTY(QString yes READ yes NOTIFY changed)
    Q_PROPERTY(QString no READ no NOTIFY changed)
    Q_PROPERTY(QString back READ back NOTIFY changed)
    Q_PROPERTY(QString close READ close NOTIFY changed)
    Q_PROPERTY(QString cancel READ cancel NOTIFY changed)
    Q_PROPERTY(QString tryAgain READ tryAgain NOTIFY changed)
    Q_PROPERTY(QString requestFailed READ requestFailed NOTIFY changed)
    Q_PROPERTY(QString welcome READ welcome NOTIFY changed)
    Q_PROPERTY(QString closeGame READ closeGame NOTIFY changed)
    Q_PROPERTY(QString weakLink READ weakLink NOTIFY changed)
    Q_PROPERTY(QString exclusiveVipRequired READ exclusiveVipRequired NOTIFY changed)
    Q_PROPERTY(QString friendlyVipRequired READ friendlyVipRequired NOTIFY changed)
    Q_PROPERTY(QString friendlyVipInvitation READ friendlyVipInvitation NOTIFY changed)
    Q_PROPERTY(QString createTableInvitation READ createTableInvitation NOTIFY changed)
    Q_PROPERTY(QString activeGame READ activeGame NOTIFY changed)
    Q_PROPERTY(QString reconnecting READ reconnecting NOTIFY changed)
    Q_PROPERTY(QString friendlyGame READ friendlyGame NOTIFY changed)
    Q_PROPERTY(QString exclusiveGame READ exclusiveGame NOTIFY changed)
    Q_PROPERTY(QString gameTable READ gameTable NOTIFY changed)
    Q_PROPERTY(QString createTable READ createTable NOTIFY changed)
    Q_PROPERTY(QString deleteTable READ deleteTable NOTIFY changed)
    Q_PROPERTY(QString hands READ hands NOTIFY changed)
    Q_PROPERTY(QString prize READ prize NOTIFY changed)
    Q_PROPERTY(QString startGame READ startGame NOTIFY changed)
    Q_PROPERTY(QString leaveGame READ leaveGame NOTIFY changed)
    Q_PROPERTY(QString exit READ exit NOTIFY changed)
    Q_PROPERTY(QString gotIt READ gotIt NOTIFY changed)
    Q_PROPERTY(QString later READ later NOTIFY changed)
    Q_PROPERTY(QString tapHere READ tapHere NOTIFY changed)
    Q_PROPERTY(QString save READ save NOTIFY changed)
    Q_PROPERTY(QString congratulations READ congratulations NOTIFY changed)
    Q_PROPERTY(QString you READ you NOTIFY changed)
    Q_PROPERTY(QString level READ level NOTIFY changed)
    Q_PROPERTY(QString rank READ rank NOTIFY changed)
    Q_PROPERTY(QString score READ score NOTIFY changed)
    Q_PROPERTY(QString details READ details NOTIFY changed)
    Q_PROPERTY(QString createUnion READ createUnion NOTIFY changed)
    Q_PROPERTY(QString joinUnion READ joinUnion NOTIFY changed)
    Q_PROPERTY(QString joinTable READ joinTable NOTIFY changed)
    Q_PROPERTY(QString memberCount READ memberCount NOTIFY changed)
    Q_PROPERTY(QString closed READ closed NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString hallOfFame READ hallOfFame NOTIFY changed)
    Q_PROPERTY(QString settings READ settings NOTIFY changed)
    Q_PROPERTY(QString hokmTutorial READ hokmTutorial NOTIFY changed)
    Q_PROPERTY(QString hokmOrigin READ hokmOrigin NOTIFY changed)
    Q_PROPERTY(QString playingCards READ playingCards NOTIFY changed)
    Q_PROPERTY(QString registerMobile READ registerMobile NOTIFY changed)
    Q_PROPERTY(QString deleteAccount READ deleteAccount NOTIFY changed)
    Q_PROPERTY(QString sendCode READ sendCode NOTIFY changed)
    Q_PROPERTY(QString verificationCode READ verificationCode NOTIFY changed)
    Q_PROPERTY(QString editNumber READ editNumber NOTIFY changed)
    Q_PROPERTY(QString support READ support NOTIFY changed)
    Q_PROPERTY(QString contactSupport READ contactSupport NOTIFY changed)
    Q_PROPERTY(QString shop READ shop NOTIFY changed)
    Q_PROPERTY(QString vipSubscription READ vipSubscription NOTIFY changed)
    Q_PROPERTY(QString watchVideo READ watchVideo NOTIFY changed)
    Q_PROPERTY(QString free READ free NOTIFY changed)

public:
    // The property is called productName but the member product: a member with the constant's own
    // name would refer to itself in its initializer. A new wording goes into the shared constant.
    static constexpr LocalizedText product = productName;
    // Takes its wording from the shared constant, so that this label cannot drift from other uses
    // of it.
    static constexpr LocalizedText requestFailed = requestFailedText;
    // C++ accepts designated fields only in the order of their declaration, so a new label keeps
    // to fa, en, ar, tr.
    static constexpr LocalizedText yes{.fa = "بله", .en = "Yes", .ar = "نعم", .tr = "Evet"};
    static constexpr LocalizedText no{.fa = "خیر", .en = "No", .ar = "لا", .tr = "Hayır"};
    // For capitals, use QLocale::toUpper() with the text's language: QString::toUpper() ignores
    // the locale and turns the Turkish into GERI, where Turkish writes GERİ.
    static constexpr LocalizedText back{.fa = "بازگشت", .en = "Back", .ar = "رجوع", .tr = "Geri"};
    static constexpr LocalizedText close{.fa = "بستن", .en = "Close", .ar = "إغلاق", .tr = "Kapat"};
    static constexpr LocalizedText cancel{.fa = "انصراف", .en = "Cancel", .ar = "إلغاء", .tr = "Vazgeç"};
    static constexpr LocalizedText tryAgain{
        .fa = "تلاش مجدد", .en = "Try again", .ar = "إعادة المحاولة", .tr = "Tekrar dene"};
    static constexpr LocalizedText welcome{
        .fa = "خوش آمدید!", .en = "Welcome!", .ar = "أهلاً بك!", .tr = "Hoş geldiniz!"};
    // About the application, not a match: the Persian speaks of leaving the program, while
    // leaveGame speaks of leaving the game. The English wordings are close enough to be confused.
    static constexpr LocalizedText closeGame{
        .fa = "خروج از برنامه",
        .en = "Close game",
        .ar = "إغلاق اللعبة",
        .tr = "Oyunu kapat",
    };
    // What linkTrouble() answers whenever the server's identity has not been refused, so it also
    // covers causes that the client cannot tell apart.
    static constexpr LocalizedText weakLink{
        .fa = "اتصال اینترنت شما ضعیف یا ناپایدار است.",
        .en = "Your internet connection is weak or unstable.",
        .ar = "اتصالك بالإنترنت ضعيف أو غير مستقر.",
        .tr = "İnternet bağlantınız zayıf veya kararsız.",
    };
    // linkTrouble() answers with this instead of weakLink while Http::identityRefused() holds
    // true. Neither this nor linkTrouble() has a property: the string is chosen at the moment of
    // the call, so code that shows it has to ask again when the flag or the language changes.
    static constexpr LocalizedText unverifiedServer{
        .fa = "هویت سرور بازی تأیید نشد.",
        .en = "The game server's identity could not be verified.",
        .ar = "تعذّر التحقق من هوية خادم اللعبة.",
        .tr = "Oyun sunucusunun kimliği doğrulanamadı.",
    };

    // The tables and the games on them.
    static constexpr LocalizedText activeGame = activeGameText;
    // Shares the guard's own text, so that a reconnection reads the same in both places; reword it
    // there. The initializer is evaluated at compile time, so the guard's text has to stay
    // constexpr.
    static constexpr LocalizedText reconnecting = MaintenanceGuard::reconnectingText;
    // Renaming this mode takes a second edit: friendlyVipRequired spells the name out again inside
    // its sentence, in Arabic with the definite article, and does not take it from here.
    static constexpr LocalizedText friendlyGame{
        .fa = "بازی دوستانه",
        .en = "Friendly Game",
        .ar = "لعبة ودّية",
        .tr = "Dostluk maçı",
    };
    static constexpr LocalizedText exclusiveGame{
        .fa = "محفل ولتوران",
        .en = "Vorav Azevorize",
        .ar = "مجلس الفرتان",
        .tr = "Karvinler Meclisi",
    };
    static constexpr LocalizedText gameTable{
        .fa = "میز بازی",
        .en = "Game table",
        .ar = "طاولة اللعب",
        .tr = "Oyun masası",
    };
    static constexpr LocalizedText createTable{
        .fa = "ساخت میز",
        .en = "Create Table",
        .ar = "إنشاء طاولة",
        .tr = "Masa kur",
    };
    static constexpr LocalizedText deleteTable{
        .fa = "حذف میز",
        .en = "Delete table",
        .ar = "حذف الطاولة",
        .tr = "Masayı sil",
    };
    // A count, not the cards a player holds: the Persian and Turkish say "number of hands", and
    // the Arabic says "rounds". A number is expected beside it.
    static constexpr LocalizedText hands{.fa = "تعداد دست", .en = "Hands", .ar = "الجولات", .tr = "El sayısı"};
    static constexpr LocalizedText prize{.fa = "جایزه", .en = "Prize", .ar = "الجائزة", .tr = "Ödül"};
    // Before a ranked match and in a private table's lobby.
    static constexpr LocalizedText startGame{
        .fa = "شروع بازی",
        .en = "Start Game",
        .ar = "بدء اللعب",
        .tr = "Oyunu başlat",
    };
    // Ends the player's part in a game, where closeGame is worded for the whole application.
    static constexpr LocalizedText leaveGame{
        .fa = "خروج از بازی",
        .en = "Leave game",
        .ar = "مغادرة اللعب",
        .tr = "Oyundan çık",
    };
    // Persian and Arabic use the same word here. Within this class the name hides the C library's
    // exit(), so a call to that function would need ::exit().
    static constexpr LocalizedText exit{.fa = "خروج", .en = "Exit", .ar = "خروج", .tr = "Çıkış"};
    // About creating a private table, where friendlyVipRequired is about playing. Each case has a
    // full sentence, because word endings and word order differ too much between the languages to
    // put a table's name into a common one.
    static constexpr LocalizedText exclusiveVipRequired{
        .fa = "برای ساخت میز اختصاصی، تهیه اشتراک VIP لازم است.",
        .en = "A VIP subscription is required to create a private table.",
        .ar = "يلزم اشتراك VIP لإنشاء طاولة خاصة.",
        .tr = "Özel masa kurmak için VIP aboneliği gerekir.",
    };
    // States the condition for playing; friendlyVipInvitation presents the same subscription as an
    // offer. A change to what the subscription covers touches both.
    static constexpr LocalizedText friendlyVipRequired{
        .fa = "برای ورود به بازی دوستانه، تهیه اشتراک VIP لازم است.",
        .en = "A VIP subscription is required to play Friendly Game.",
        .ar = "يلزم اشتراك VIP للعب اللعبة الودية.",
        .tr = "Dostluk maçı oynamak için VIP aboneliği gerekir.",
    };
    // The Persian says "special subscription" and has no VIP in it, so a search for VIP misses
    // that line. The Turkish ending in VIP'e follows the way the word is spoken, so another name
    // for the subscription needs its own ending. The Persian verb also holds a zero-width
    // non-joiner, which has to survive retyping, or its letters join up.
    static constexpr LocalizedText friendlyVipInvitation{
        .fa =
            "با اشتراک ویژه می‌توانید میز دوستانه بسازید و با دوستان وارد بازی شوید.",
        .en = "Subscribe to VIP to create a friendly table and join your friends.",
        .ar = "اشترك في VIP لتنشئ طاولة ودية وتنضم إلى أصدقائك.",
        .tr = "Dostluk masası kurmak ve arkadaşlarına katılmak için VIP'e abone ol.",
    };
    // The Persian is written as it is spoken, with shortened endings, while friendlyVipInvitation
    // uses the polite written form. Keep to that tone when changing the sentence.
    static constexpr LocalizedText createTableInvitation{
        .fa = "میز بساز، دوستاتو دعوت کن و با هم بازی کنید!",
        .en = "Create a table, invite your friends, and play together!",
        .ar = "أنشئ طاولة، وادعُ أصدقاءك، والعبوا معاً!",
        .tr = "Bir masa kur, arkadaşlarını davet et ve birlikte oynayın!",
    };

    // Dialogs and buttons.
    // The level information and the three-player rules; a result and a prize are acknowledged in other words.
    static constexpr LocalizedText gotIt{.fa = "متوجه شدم", .en = "Got it", .ar = "فهمت", .tr = "Anladım"};
    static constexpr LocalizedText later{.fa = "بعداً", .en = "Later", .ar = "لاحقاً", .tr = "Sonra"};
    static constexpr LocalizedText tapHere{.fa = "اینجا بزن", .en = "Tap here", .ar = "اضغط هنا", .tr = "Buraya dokun"};
    static constexpr LocalizedText save{.fa = "ذخیره", .en = "Save", .ar = "حفظ", .tr = "Kaydet"};
    // Not named after its English text, since continue is a C++ keyword. It has no property, so
    // views cannot read it from here.
    static constexpr LocalizedText proceed{.fa = "ادامه", .en = "Continue", .ar = "متابعة", .tr = "Devam"};
    static constexpr LocalizedText congratulations{
        .fa = "تبریک!",
        .en = "Congratulations!",
        .ar = "تهانينا!",
        .tr = "Tebrikler!",
    };
    // Stands alone as a label. Turkish would change the word inside a sentence, for example to
    // "seni" or "sana", so don't build longer texts from it.
    static constexpr LocalizedText you{.fa = "شما", .en = "You", .ar = "أنت", .tr = "Sen"};

    // Players, unions and rankings.
    static constexpr LocalizedText level{.fa = "سطح", .en = "Level", .ar = "المستوى", .tr = "Seviye"};
    // A place in an order, not a title: the Arabic says "position" and the Turkish "order". The
    // level above is a separate figure.
    static constexpr LocalizedText rank{.fa = "رتبه", .en = "Rank", .ar = "المركز", .tr = "Sıra"};
    static constexpr LocalizedText score{.fa = "امتیاز", .en = "Score", .ar = "النقاط", .tr = "Puan"};
    static constexpr LocalizedText details{.fa = "مشخصات", .en = "Details", .ar = "التفاصيل", .tr = "Bilgiler"};
    static constexpr LocalizedText createUnion{
        .fa = "ساخت اتحاد",
        .en = "Create Union",
        .ar = "إنشاء اتحاد",
        .tr = "Birlik kur",
    };
    // A union is joined in other words than a table.
    static constexpr LocalizedText joinUnion{.fa = "عضویت", .en = "Join", .ar = "انضمام", .tr = "Katıl"};
    // Only the Persian differs from joinUnion, "entry" here and "membership" there. The other
    // three languages are identical, so merging the two would go unnoticed until someone reads the
    // Persian.
    static constexpr LocalizedText joinTable{.fa = "ورود", .en = "Join", .ar = "انضمام", .tr = "Katıl"};
    // A column of the lists of unions; a union's own figures say "Members".
    static constexpr LocalizedText memberCount{
        .fa = "تعداد اعضا", .en = "Members", .ar = "عدد الأعضاء", .tr = "Üye sayısı"};
    // The Arabic is in the feminine, to agree with a noun such as the word for table. Beside a
    // masculine noun it would need another form, so check the Arabic before using the label for
    // something new.
    static constexpr LocalizedText closed{.fa = "بسته", .en = "Closed", .ar = "مغلقة", .tr = "Kapalı"};
    static constexpr LocalizedText displayName{
        .fa = "نام نمایشی",
        .en = "Display name",
        .ar = "الاسم الظاهر",
        .tr = "Görünen ad",
    };
    static constexpr LocalizedText hallOfFame{
        .fa = "تالار افتخارات",
        .en = "Hall of fame",
        .ar = "قاعة المشاهير",
        .tr = "Şöhretler salonu",
    };

    // Settings, the account and help.
    static constexpr LocalizedText settings{.fa = "تنظیمات", .en = "Settings", .ar = "الإعدادات", .tr = "Ayarlar"};
    // The name Hokm is written into each language's string, in Latin letters for English and
    // Turkish and with the article in Arabic. No constant holds it, so a respelling has to be made
    // here and in hokmOrigin.
    static constexpr LocalizedText hokmTutorial{
        .fa = "آموزش حکم",
        .en = "Hokm Tutorial",
        .ar = "تعليم الحكم",
        .tr = "Hokm eğitimi",
    };
    // The Turkish joins its ending to the name with a curly apostrophe, so a search for the name
    // with a straight one does not find it.
    static constexpr LocalizedText hokmOrigin{
        .fa = "داستان پیدایش حکم",
        .en = "Origin of Hokm",
        .ar = "قصة نشأة الحكم",
        .tr = "Hokm’un doğuşu",
    };
    static constexpr LocalizedText playingCards{
        .fa = "کارت بازی",
        .en = "Playing cards",
        .ar = "أوراق اللعب",
        .tr = "Oyun kâğıtları",
    };
    // Names two steps, giving the number and confirming it. The labels for the second step are
    // sendCode, verificationCode and codeSentTo.
    static constexpr LocalizedText registerMobile{
        .fa = "ثبت و تأیید شماره موبایل",
        .en = "Register and verify mobile number",
        .ar = "تسجيل رقم الجوال وتأكيده",
        .tr = "Cep numarasını kaydet ve doğrula",
    };
    // The settings' entry and the dialog's title; the dialog's button says it shorter.
    static constexpr LocalizedText deleteAccount{
        .fa = "حذف حساب کاربری",
        .en = "Delete account",
        .ar = "حذف الحساب",
        .tr = "Hesabı sil",
    };
    static constexpr LocalizedText sendCode{
        .fa = "ارسال کد",
        .en = "Send code",
        .ar = "إرسال الرمز",
        .tr = "Kod gönder",
    };
    // Names the code itself, without a placeholder; codeSentTo is the full sentence that also says
    // where the code went.
    static constexpr LocalizedText verificationCode{
        .fa = "کد تایید",
        .en = "Verification code",
        .ar = "رمز التحقق",
        .tr = "Doğrulama kodu",
    };
    // The caller fills %1 with the phone number through QString::arg(): "123" gives "Enter the
    // code sent to 123." The marker opens the Turkish sentence and stands in the middle of the
    // others, so the text cannot be split into a part before and a part after the number. The
    // Turkish also says "to the number", so an e-mail address would not fit.
    static constexpr LocalizedText codeSentTo{
        .fa = "کد ارسال‌شده به %1 را وارد کنید.",
        .en = "Enter the code sent to %1.",
        .ar = "أدخل الرمز المرسل إلى %1.",
        .tr = "%1 numarasına gönderilen kodu gir.",
    };
    // Refers to the phone number, in the same words that registerMobile uses for a number, and not
    // to a figure such as a score.
    static constexpr LocalizedText editNumber{
        .fa = "ویرایش شماره",
        .en = "Edit number",
        .ar = "تعديل الرقم",
        .tr = "Numarayı düzenle",
    };
    static constexpr LocalizedText support{.fa = "پشتیبانی", .en = "Support", .ar = "الدعم", .tr = "Destek"};
    // Names the action, where support is only the name of the subject.
    static constexpr LocalizedText contactSupport{
        .fa = "ارتباط با پشتیبانی",
        .en = "Contact support",
        .ar = "التواصل مع الدعم",
        .tr = "Destekle iletişime geç",
    };

    // The shop.
    static constexpr LocalizedText shop{.fa = "فروشگاه", .en = "Shop", .ar = "المتجر", .tr = "Mağaza"};
    // VIP stays in Latin letters in all four languages, so the Persian and Arabic mix two writing
    // directions. The strings are stored in reading order, and the text layout arranges them;
    // don't swap the words because an editor shows them differently.
    static constexpr LocalizedText vipSubscription{
        .fa = "اشتراک VIP",
        .en = "VIP Subscription",
        .ar = "اشتراك VIP",
        .tr = "VIP abonelik",
    };
    static constexpr LocalizedText watchVideo{
        .fa = "تماشای ویدیو",
        .en = "Watch Video",
        .ar = "مشاهدة الفيديو",
        .tr = "Videoyu izle",
    };
    // Free of charge, not unoccupied: the other three languages allow only the first meaning, so
    // the label does not suit an empty seat or table. Within this class the name hides the C
    // library's free().
    static constexpr LocalizedText free{.fa = "رایگان", .en = "Free", .ar = "مجاني", .tr = "Ücretsiz"};
    // The noun depends on the number, so this is a CountedText. English has "1 coin" and "5
    // coins". Persian and Turkish keep the noun singular after a number, so one string is enough
    // for them. Arabic changes the noun: by the Unicode plural rules, 3 to 10 count as few and 11
    // to 99 as many. Each form carries its own %1 for the number.
    static constexpr CountedText coinsCount{
        .fa = "%1 سکه",
        .en = {.one = "%1 coin", .other = "%1 coins"},
        .ar = {.one = "%1 عملة", .two = "%1 عملتان", .few = "%1 عملات", .many = "%1 عملة", .other = "%1 عملة"},
        .tr = "%1 jeton",
    };

    // Why the server cannot be reached, as far as the client can tell.
    static QString linkTrouble() { return Http::identityRefused().value() ? unverifiedServer() : weakLink(); }
};
