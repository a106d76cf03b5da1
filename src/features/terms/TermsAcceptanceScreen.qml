import QtQuick
import QtQuick.Layouts
import Hokm.Terms
import Hokm.Widgets

Item {
    id: root

    required property TermsAcceptanceViewModel vm

    ScreenBackground {}

    ConstrainedDialogChild {
        maxWidth: 340

        BevelPanel {
            spacing: 14

            ScaledText {
                Layout.fillWidth: true
                text: Lang.pick({
                    fa: "قوانین را مطالعه و تأیید کنید.",
                    en: "Please read and accept the terms.",
                    ar: "يرجى قراءة الشروط والموافقة عليها.",
                    tr: "Lütfen koşulları okuyup kabul et."
                })
                size: 18
                color: AppColors.paleGold
            }

            ScrollArea {
                Layout.fillWidth: true
                Layout.maximumHeight: 280
                contentHeight: terms.implicitHeight

                Paragraph {
                    id: terms

                    anchors { left: parent.left; right: parent.right; rightMargin: 12 }
                    text: root.vm.terms
                    horizontalAlignment: Text.AlignJustify
                    size: 12
                    leading: 1.75
                    color: AppColors.white(0.88)
                }
            }

            AppCheckBox {
                objectName: "acceptTerms"
                Layout.fillWidth: true
                label: Lang.pick({
                    fa: "قوانین را تأیید می‌کنم.",
                    en: "I accept the terms.",
                    ar: "أوافق على الشروط.",
                    tr: "Koşulları kabul ediyorum."
                })
                checked: root.vm.accepted
                onTapped: root.vm.toggleAccepted()
            }

            AppButton {
                objectName: "proceed"
                Layout.fillWidth: true
                Layout.topMargin: 2
                implicitHeight: 42
                label: root.vm.proceedLabel
                opacity: root.vm.accepted ? 1 : 0.45
                pressedScale: root.vm.accepted ? 0.96 : 1
                onClicked: root.vm.proceed()
            }
        }
    }
}
