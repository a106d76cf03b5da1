import QtQuick
import QtQuick.Layouts
import Hokm.Settings
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property LinkUsernameViewModel vm

    maxWidth: 318
    sideMargin: 24

    AuthPanel {
        title: Lang.pick({ fa: "ثبت‌نام این حساب", en: "Register this account", ar: "تسجيل هذا الحساب", tr: "Bu hesabı kaydet" })
        subtitle: Lang.pick({
            fa: "نام کاربری و رمز عبور تعیین کنید تا بعداً بتوانید این حساب را بازیابی کنید.",
            en: "Choose a username and password so you can recover this account later.",
            ar: "اختر اسم مستخدم وكلمة مرور لتتمكن من استعادة هذا الحساب لاحقاً.",
            tr: "Bu hesabı daha sonra kurtarabilmek için bir kullanıcı adı ve şifre seç."
        })

        UsernameField {
            field: root.vm.username
            choosing: true
            autoFocus: true
            onSubmitted: password.takeFocus()
        }

        PasswordField {
            id: password

            Layout.topMargin: 4
            field: root.vm.password
            choosing: true
            onSubmitted: root.vm.submit()
        }

        AppButton {
            objectName: "submit"
            Layout.fillWidth: true
            Layout.topMargin: 8
            icon: "person_add"
            label: Lang.pick({ fa: "ثبت نام کاربری", en: "Register username", ar: "تسجيل اسم المستخدم", tr: "Kullanıcı adını kaydet" })
            busy: root.vm.busy
            onClicked: root.vm.submit()
        }

        AppButton {
            objectName: "back"
            Layout.fillWidth: true
            kind: AppButton.Secondary
            label: CommonTexts.cancel
            onClicked: root.vm.reject()
        }
    }
}
