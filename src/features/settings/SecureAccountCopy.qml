import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// Why a mobile number matters.
ColumnLayout {
    id: root

    property real headingSize: 15.5
    property real size: 13.5
    property int alignment: Text.AlignLeft

    Layout.fillWidth: true
    spacing: 6

    ScaledText {
        Layout.fillWidth: true
        Layout.bottomMargin: 2
        alignment: root.alignment
        text: Lang.pick({ fa: "حساب خود را ایمن نگه دارید", en: "Keep your account safe", ar: "حافظ على أمان حسابك", tr: "Hesabını güvende tut" })
        size: root.headingSize
        color: AppColors.paleGold
    }

    Paragraph {
        Layout.fillWidth: true
        horizontalAlignment: root.alignment
        size: root.size
        leading: 1.65
        color: AppColors.white(0.9)
        text: Lang.pick({
            fa: "شماره موبایل خود را ثبت کنید تا در صورت فراموشی رمز عبور، بتوانید از طریق پیامک دوباره به حساب خود دسترسی پیدا کنید.",
            en: "Register your mobile number so you can get back into your account by SMS if you forget your password.",
            ar: "سجّل رقم جوالك لتتمكن من العودة إلى حسابك عبر رسالة نصية إن نسيت كلمة المرور.",
            tr: "Şifreni unutursan hesabına SMS ile geri dönebilmek için cep numaranı kaydet."
        })
    }

    Paragraph {
        Layout.fillWidth: true
        horizontalAlignment: root.alignment
        size: root.size
        leading: 1.65
        color: AppColors.salmon
        text: Lang.pick({
            fa: "بدون ثبت شماره موبایل، امکان بازیابی حساب در صورت فراموشی رمز عبور وجود نخواهد داشت.",
            en: "Without a registered mobile number, you cannot recover the account if you forget your password.",
            ar: "من دون رقم جوال مسجّل لا يمكنك استعادة الحساب إن نسيت كلمة المرور.",
            tr: "Kayıtlı bir cep numarası olmadan şifreni unutursan hesabı kurtaramazsın."
        })
    }

    Paragraph {
        Layout.fillWidth: true
        horizontalAlignment: root.alignment
        size: root.size - 1
        leading: 1.65
        color: Qt.alpha(AppColors.sand, 0.8)
        text: Lang.pick({
            fa: "شماره موبایل شما فقط برای تأیید هویت و بازیابی حساب استفاده می‌شود.",
            en: "Your mobile number is used only for identity verification and account recovery.",
            ar: "يُستخدم رقم جوالك للتحقق من الهوية واستعادة الحساب فقط.",
            tr: "Cep numaran yalnızca kimlik doğrulama ve hesap kurtarma için kullanılır."
        })
    }
}
