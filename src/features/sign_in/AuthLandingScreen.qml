import QtQuick
import QtQuick.Layouts
import Hokm.SignIn
import Hokm.Widgets

Item {
    id: root

    required property AuthLandingViewModel vm

    ScreenBackground {}

    ConstrainedDialogChild {
        maxWidth: 318

        AuthPanel {
            title: Lang.pick({
                fa: "به ولتوران حکم خوش آمدید",
                en: "Welcome to Hokm Quendals",
                ar: "أهلاً بك في فرتان الحكم",
                tr: "Zuvoverav Eduz’a hoş geldin"
            })
            subtitle: Lang.pick({
                fa: "روش ورود خود به بازی را انتخاب کنید.",
                en: "Choose how you want to enter the game.",
                ar: "اختر طريقة دخولك إلى اللعبة.",
                tr: "Oyuna nasıl gireceğini seç."
            })

            AppButton {
                objectName: "signUp"
                Layout.fillWidth: true
                icon: "person_add"
                label: root.vm.signUpLabel
                onClicked: root.vm.signUp()
            }

            AppButton {
                objectName: "recover"
                Layout.fillWidth: true
                kind: AppButton.Secondary
                icon: "restore"
                label: root.vm.recoverLabel
                onClicked: root.vm.recover()
            }

            AppButton {
                objectName: "playAsGuest"
                Layout.fillWidth: true
                icon: "sports_esports"
                label: Lang.pick({
                    fa: "ورود به عنوان مهمان",
                    en: "Play as guest",
                    ar: "العب كضيف",
                    tr: "Misafir olarak oyna"
                })
                busy: root.vm.busy
                onClicked: root.vm.playAsGuest()
            }

            FormError {
                text: root.vm.error
            }

            Paragraph {
                Layout.fillWidth: true
                Layout.topMargin: 4
                horizontalAlignment: Text.AlignHCenter
                text: Lang.pick({
                    fa: "به عنوان مهمان پیشرفت روی همین دستگاه می‌ماند. با نام کاربری ثبت‌نام کنید تا بعداً بتوانید حساب را بازیابی کنید.",
                    en: "As a guest, progress stays on this device. Register with a username so you can recover your account later.",
                    ar: "كضيف، يبقى تقدمك على هذا الجهاز. سجّل باسم مستخدم لتتمكن من استعادة حسابك لاحقاً.",
                    tr: "Misafir olarak ilerlemen bu cihazda kalır. Hesabını sonra kurtarabilmek için bir kullanıcı adıyla kaydol."
                })
                size: 11
                color: AppColors.white(0.62)
            }
        }
    }
}
