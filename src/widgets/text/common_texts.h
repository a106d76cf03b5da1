// The labels that many screens share.
#pragma once

#include "core/net/http.h"
#include "core/text/localized_text.h"
#include "services/backend/failure_text.h"
#include "widgets/model/view_model.h"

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

public:
    static constexpr LocalizedText product = productName;
    static constexpr LocalizedText requestFailed = requestFailedText;
    static constexpr LocalizedText yes{.fa = "بله", .en = "Yes", .ar = "نعم", .tr = "Evet"};
    static constexpr LocalizedText no{.fa = "خیر", .en = "No", .ar = "لا", .tr = "Hayır"};
    static constexpr LocalizedText back{.fa = "بازگشت", .en = "Back", .ar = "رجوع", .tr = "Geri"};
    static constexpr LocalizedText close{.fa = "بستن", .en = "Close", .ar = "إغلاق", .tr = "Kapat"};
    static constexpr LocalizedText cancel{.fa = "انصراف", .en = "Cancel", .ar = "إلغاء", .tr = "Vazgeç"};
    static constexpr LocalizedText tryAgain{
        .fa = "تلاش مجدد", .en = "Try again", .ar = "إعادة المحاولة", .tr = "Tekrar dene"};
    static constexpr LocalizedText welcome{
        .fa = "خوش آمدید!", .en = "Welcome!", .ar = "أهلاً بك!", .tr = "Hoş geldiniz!"};
    static constexpr LocalizedText closeGame{
        .fa = "خروج از برنامه",
        .en = "Close game",
        .ar = "إغلاق اللعبة",
        .tr = "Oyunu kapat",
    };
    static constexpr LocalizedText weakLink{
        .fa = "اتصال اینترنت شما ضعیف یا ناپایدار است.",
        .en = "Your internet connection is weak or unstable.",
        .ar = "اتصالك بالإنترنت ضعيف أو غير مستقر.",
        .tr = "İnternet bağlantınız zayıf veya kararsız.",
    };
    static constexpr LocalizedText unverifiedServer{
        .fa = "هویت سرور بازی تأیید نشد.",
        .en = "The game server's identity could not be verified.",
        .ar = "تعذّر التحقق من هوية خادم اللعبة.",
        .tr = "Oyun sunucusunun kimliği doğrulanamadı.",
    };

    // Why the server cannot be reached, as far as the client can tell.
    static QString linkTrouble() { return Http::identityRefused().value() ? unverifiedServer() : weakLink(); }
};
