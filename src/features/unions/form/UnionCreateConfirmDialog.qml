import QtQuick
import QtQuick.Layouts
import Hokm.Unions
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property UnionCreateConfirmViewModel vm

    sideMargin: 24

    AlertPanel {
        icon: "flag"
        title: Lang.pick({ fa: "ساخت اتحاد؟", en: "Create union?", ar: "إنشاء الاتحاد؟", tr: "Birlik kurulsun mu?" })
        message: Lang.pick({
            fa: "هزینه ساخت اتحاد:",
            en: "Creating a union costs:",
            ar: "تكلفة إنشاء الاتحاد:",
            tr: "Birlik kurma maliyeti:"
        })

        CurrencyValueRow {
            Layout.fillWidth: true
            Layout.topMargin: -6
            Layout.bottomMargin: 6
            text: Lang.number(root.vm.fee)
            iconSize: 22
            size: 20
        }
        ButtonRow {
            AppButton {
                objectName: "no"
                kind: AppButton.Secondary
                label: CommonTexts.no
                onClicked: root.vm.reject()
            }
            AppButton {
                objectName: "yes"
                label: Lang.pick({ fa: "بله، بساز", en: "Yes, create", ar: "نعم، أنشئ", tr: "Evet, kur" })
                onClicked: root.vm.accept()
            }
        }
    }
}
