import QtQuick
import QtQuick.Layouts
import Hokm.ProfileSetup
import Hokm.Widgets

Item {
    id: root

    required property ProfileSetupViewModel vm

    component Heading: AppText {
        Layout.fillWidth: true
        // At the right edge in every language.
        LayoutMirroring.enabled: false
        horizontalAlignment: Text.AlignRight
        color: AppColors.paleGold
    }

    FormBackdrop {}

    ConstrainedDialogChild {
        maxWidth: 318

        AuthPanel {
            title: CommonTexts.welcome
            subtitle: Lang.pick({
                fa: "یک تصویر پروفایل انتخاب کنید و نام خود را وارد کنید تا به میز ولتوران بپیوندید.",
                en: "Choose your profile picture and enter your name to join the table.",
                ar: "اختر صورة ملفك وأدخل اسمك للانضمام إلى الطاولة.",
                tr: "Masaya katılmak için profil fotoğrafını seç ve adını gir."
            })

            Heading {
                text: Lang.pick({
                    fa: "جنسیت و تصویر پروفایل",
                    en: "Gender and profile picture",
                    ar: "الجنس وصورة الملف",
                    tr: "Cinsiyet ve profil fotoğrafı"
                })
            }

            ButtonRow {
                AvatarChoiceTile {
                    avatarId: "avatar-man"
                    label: Lang.pick({ en: "Male", tr: "Erkek", fa: "مرد", ar: "رجل" })
                    selected: root.vm.avatarId === avatarId
                    onTapped: root.vm.chooseAvatar(avatarId)
                }

                AvatarChoiceTile {
                    avatarId: "avatar-woman"
                    label: Lang.pick({ en: "Female", tr: "Kadın", fa: "زن", ar: "امرأة" })
                    selected: root.vm.avatarId === avatarId
                    onTapped: root.vm.chooseAvatar(avatarId)
                }
            }

            Heading {
                Layout.topMargin: 4
                text: CommonTexts.displayName
            }

            AppTextField {
                objectName: "displayName"
                Layout.fillWidth: true
                focus: true
                text: root.vm.name.text
                hint: Lang.pick({ en: "Enter your name", tr: "Adını gir", fa: "نام خود را وارد کنید", ar: "أدخل اسمك" })
                alignment: TextInput.AlignHCenter
                maxLength: 24
                invalid: root.vm.name.error !== ""
                onEdited: text => root.vm.name.edit(text)
                onSubmitted: root.vm.confirm()
            }

            Paragraph {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Lang.pick({
                    fa: "استفاده از کلمات نامناسب یا خلاف شرع اسلام و سیاسی ممنوع می‌باشد و باعث بن شدن دائمی اکانت شما می‌شود",
                    en: "Using inappropriate, anti-Islamic, or political words is forbidden and will result in a permanent ban of your account.",
                    ar: "استخدام كلمات غير لائقة أو مخالفة للشريعة الإسلامية أو سياسية ممنوع ويؤدي إلى حظر حسابك بشكل دائم.",
                    tr: "Uygunsuz, İslam’a aykırı veya siyasi kelimelerin kullanımı yasaktır ve hesabınızın kalıcı olarak banlanmasına yol açar."
                })
                size: 13.4
                weight: Font.Bold
                leading: 1.45
                color: AppColors.alertLight
            }

            FormError {
                text: root.vm.name.error
            }

            AppButton {
                objectName: "confirm"
                Layout.fillWidth: true
                implicitHeight: 40
                label: Lang.pick({ en: "Confirm & Enter", tr: "Onayla ve gir", fa: "تایید و ورود", ar: "تأكيد والدخول" })
                busy: root.vm.submitting
                onClicked: root.vm.confirm()
            }
        }
    }
}
