import QtQuick
import QtQuick.Layouts
import Hokm.Shop
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property WalletInboxViewModel vm

    maxWidth: 318

    BevelPanel {
        spacing: 10

        GoldGradientText {
            Layout.fillWidth: true
            size: 20
            text: root.vm.grant ? Lang.pick({ en: "A gift for you", tr: "Sana bir hediye", fa: "هدیه‌ای برای شما", ar: "هدية لك" })
                : Lang.pick({ en: "Balance changed", tr: "Bakiye değişti", fa: "تغییر موجودی", ar: "تغيّر الرصيد" })
        }

        GoodPicture {
            Layout.fillWidth: true
            implicitHeight: 120
            asset: root.vm.picture
        }

        ScaledText {
            Layout.fillWidth: true
            text: root.vm.amount
            size: 26
            color: root.vm.grant ? AppColors.paleGold : AppColors.salmon
        }

        Paragraph {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.vm.message
            color: AppColors.white(0.9)
        }

        AppButton {
            objectName: "acknowledgeInbox"
            Layout.fillWidth: true
            Layout.topMargin: 6
            label: Lang.pick({ en: "OK", tr: "Tamam", fa: "باشه", ar: "حسناً" })
            onClicked: root.vm.accept()
        }
    }
}
