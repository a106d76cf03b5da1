import QtQuick
import QtQuick.Layouts
import Hokm.Shop
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property PurchaseViewModel vm

    maxWidth: 330

    BevelPanel {
        accent: root.vm.personalOffer ? AppColors.personalOffer : AppColors.amber
        spacing: 8

        GoldGradientText {
            Layout.fillWidth: true
            size: 20
            text: root.vm.personalOffer
                ? Lang.pick({ en: "An offer just for you", tr: "Sana özel fırsat", fa: "پیشنهاد ویژه شما", ar: "عرض خاص لك" })
                : Lang.pick({ en: "Confirm purchase", tr: "Satın almayı onayla", fa: "تأیید خرید", ar: "تأكيد الشراء" })
        }

        GoodPicture {
            Layout.fillWidth: true
            implicitHeight: 150
            asset: root.vm.good.picture
        }

        ScaledText {
            Layout.fillWidth: true
            text: root.vm.good.title
            size: 18
        }

        ScaledText {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.vm.good.detail
            size: 13
            color: AppColors.apricot
        }

        GoodMark {
            Layout.fillWidth: true
            text: root.vm.good.mark
        }

        PriceLine {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 4
            size: 20
            color: AppColors.paleGold
            icon: root.vm.good.currencyIcon
            text: root.vm.good.action
            regularPrice: root.vm.good.regularPrice
        }

        ButtonRow {
            AppButton {
                objectName: "buy"
                label: Lang.pick({ en: "Buy", tr: "Satın al", fa: "خرید", ar: "شراء" })
                busy: root.vm.busy
                onClicked: root.vm.confirm()
            }

            AppButton {
                objectName: "decline"
                kind: AppButton.Secondary
                label: CommonTexts.cancel
                onClicked: root.vm.close()
            }
        }
    }
}
