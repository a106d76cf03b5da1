import QtQuick
import QtQuick.Layouts
import Hokm.Settings
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property DeleteAccountViewModel vm

    sideMargin: 24

    AlertPanel {
        icon: "delete_forever"
        iconColor: AppColors.salmon
        ringColor: AppColors.salmon
        stroke: Qt.alpha(AppColors.salmon, 0.85)
        title: CommonTexts.deleteAccount
        message: Lang.pick({
            fa: "با حذف حساب، دیگر قابل بازگشت نیست و خریدها و همه اطلاعات شما حذف خواهد شد.",
            en: "Deleting the account cannot be undone. Purchases and all account data will be removed.",
            ar: "لا يمكن التراجع عن حذف الحساب. ستُحذف المشتريات وكل بيانات الحساب.",
            tr: "Hesabı silmek geri alınamaz. Satın alımlar ve tüm hesap verileri silinir."
        })

        Paragraph {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            size: 12
            color: AppColors.sand
            text: Lang.pick({
                fa: "برای تأیید، کلمه CONFIRM را با حروف انگلیسی بزرگ وارد کنید.",
                en: "To confirm, type CONFIRM in English capital letters.",
                ar: "للتأكيد، اكتب CONFIRM بأحرف إنجليزية كبيرة.",
                tr: "Onaylamak için İngilizce büyük harflerle CONFIRM yaz."
            })
        }

        AppTextField {
            objectName: "confirmation"
            Layout.fillWidth: true
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            text: root.vm.text
            hint: "CONFIRM"
            label: "CONFIRM"
            alignment: TextInput.AlignHCenter
            invalid: root.vm.error !== ""
            font.letterSpacing: 1.2
            onEdited: text => root.vm.edit(text)
            onSubmitted: root.vm.submit()
        }

        AppText {
            Layout.fillWidth: true
            visible: root.vm.error !== ""
            horizontalAlignment: Text.AlignHCenter
            text: root.vm.error
            size: 12
            color: AppColors.alert
        }

        ButtonRow {
            AppButton {
                objectName: "cancel"
                kind: AppButton.Secondary
                label: CommonTexts.cancel
                onClicked: root.vm.reject()
            }

            AppButton {
                objectName: "confirmDeletion"
                kind: AppButton.Danger
                // The button says it shorter than CommonTexts.deleteAccount, the title.
                label: Lang.pick({ fa: "حذف حساب", en: "Delete account", ar: "حذف الحساب", tr: "Hesabı sil" })
                onClicked: root.vm.submit()
            }
        }
    }
}
