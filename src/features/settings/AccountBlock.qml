import QtQuick
import QtQuick.Layouts
import Hokm.Settings
import Hokm.Widgets

// What the account is linked to, and the ways out of it.
ColumnLayout {
    id: root

    required property AccountSection section

    readonly property bool phoneLinked: section.linkedPhone !== ""

    Layout.fillWidth: true
    spacing: 0

    AppText {
        Layout.fillWidth: true
        Layout.topMargin: 2
        Layout.bottomMargin: 2
        text: Lang.pick({ fa: "حساب کاربری", en: "Account", ar: "الحساب", tr: "Hesap" })
        size: 12
        color: Qt.alpha(AppColors.paleGold, 0.9)
    }

    SettingsSectionTile {
        objectName: "linkUsername"
        enabled: root.section.linkedUsername === ""
        icon: "person"
        label: Lang.pick({ fa: "متصل به نام کاربری", en: "Linked to username", ar: "مرتبط باسم مستخدم", tr: "Kullanıcı adına bağlı" })
        onTapped: root.section.linkUsername()

        LinkStatus {
            linked: root.section.linkedUsername !== ""
            text: linked ? root.section.linkedUsername
                : Lang.pick({ fa: "متصل نیست", en: "Not linked", ar: "غير مرتبط", tr: "Bağlı değil" })
        }
    }

    SettingsSectionTile {
        objectName: "linkPhone"
        enabled: !root.phoneLinked
        icon: "smartphone"
        label: Lang.pick({ fa: "متصل به شماره موبایل", en: "Linked to mobile number", ar: "مرتبط برقم جوال", tr: "Cep telefonuna bağlı" })
        onTapped: root.section.linkPhone()

        LinkStatus {
            linked: root.phoneLinked
            text: linked ? root.section.linkedPhone : CommonTexts.registerMobile
        }
    }

    SecureAccountCopy {
        Layout.topMargin: 12
        Layout.bottomMargin: 8
        visible: !root.phoneLinked
        headingSize: 15.5
        size: 13.5
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 16
        spacing: 8
        opacity: root.section.busy ? 0.65 : 1

        AppButton {
            objectName: "signOut"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            kind: AppButton.Secondary
            icon: "logout"
            maxLines: 2
            fontSize: 12
            // Longer than the sign-out dialog's title.
            label: Lang.pick({ fa: "خروج از حساب کاربری", en: "Sign out", ar: "تسجيل الخروج", tr: "Çıkış yap" })
            onClicked: root.section.signOut()
        }

        AppButton {
            objectName: "deleteAccount"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            kind: AppButton.Secondary
            icon: "delete_forever"
            maxLines: 2
            fontSize: 12
            label: CommonTexts.deleteAccount
            onClicked: root.section.deleteAccount()
        }
    }

    Paragraph {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 4
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 4
        size: 10.5
        leading: 1.5
        color: root.section.recoverable ? Qt.alpha(AppColors.paleGold, 0.8) : AppColors.salmon
        text: root.section.recoverable ? Lang.pick({
            fa: "با خروج می‌توانید دوباره با نام کاربری و رمز عبور وارد شوید.",
            en: "You can sign back in with your username and password after signing out.",
            ar: "يمكنك تسجيل الدخول مجدداً باسم المستخدم وكلمة المرور بعد الخروج.",
            tr: "Çıkış yaptıktan sonra kullanıcı adın ve şifrenle yeniden girebilirsin."
        }) : Lang.pick({
            fa: "بدون ثبت‌نام با نام کاربری، با خروج حساب و اطلاعات شما برای همیشه از دست می‌رود.",
            en: "Without a registered username, signing out permanently loses this account and all progress.",
            ar: "من دون تسجيل اسم مستخدم، يؤدي الخروج إلى فقدان هذا الحساب وكل التقدم نهائياً.",
            tr: "Kayıtlı bir kullanıcı adı olmadan çıkış yapmak bu hesabı ve tüm ilerlemeyi kalıcı olarak kaybettirir."
        })
    }
}
