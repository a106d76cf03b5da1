import QtQuick
import QtQuick.Layouts
import Hokm.Support
import Hokm.Widgets

Item {
    id: root

    required property AccountBlockedViewModel vm

    objectName: "accountBlocked"

    GateScreen {
        anchors.fill: parent
        noticeShown: !root.vm.chatOpen
        icon: "block"
        // The title and the ticket's tag below say it in words of their own.
        title: Lang.pick({ en: "Account restricted", tr: "Hesap kısıtlandı", fa: "اکانت محدود شده", ar: "الحساب مقيّد" })
        message: Lang.pick({
            fa: "بنابر دلایلی اکانت شما محدود شده است.",
            en: "Your account has been restricted for certain reasons.",
            ar: "قُيّد حسابك لأسباب معيّنة.",
            tr: "Hesabın bazı nedenlerle kısıtlandı."
        })
        actionLabel: SupportLabels.contact
        onActionClicked: root.vm.openChat()

        AppButton {
            objectName: "checkAgain"
            Layout.fillWidth: true
            Layout.topMargin: 12
            kind: AppButton.Secondary
            label: Lang.pick({ en: "Check again", tr: "Yeniden kontrol et", fa: "بررسی مجدد", ar: "إعادة التحقق" })
            busy: root.vm.checking
            onClicked: root.vm.checkAgain()
        }
    }

    ColumnLayout {
        anchors { top: parent.top; bottom: parent.bottom; margins: 16; horizontalCenter: parent.horizontalCenter }
        width: Metrics.breakpoints.profileContentMaxWidth(root.width - 32)
        visible: root.vm.chatOpen
        spacing: 12

        RowLayout {
            Layout.fillHeight: false
            spacing: 12

            AppCircularBackButton {
                objectName: "back"
                implicitWidth: 40
                implicitHeight: 40
                onTapped: root.vm.closeChat()
            }

            GoldGradientText {
                text: SupportLabels.contact
                size: 20
            }
        }

        SupportCard {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 20
            prominent: true

            SupportLoadState {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                vm: root.vm
            }

            SupportConversationView {
                anchors { fill: parent; margins: 14 }
                visible: !root.vm.loading && !root.vm.failed
                conversation: root.vm.conversation
                tagIcon: "block"
                // A tag, shorter than the title above.
                tagLabel: Lang.pick({ en: "Account restricted", tr: "Hesap kısıtı", fa: "محدودیت اکانت", ar: "تقييد الحساب" })
                invitation: Lang.pick({
                    fa: "پیام خود را بنویسید تا کارشناسان پشتیبانی بررسی کنند.",
                    en: "Write your message and our support team will review it.",
                    ar: "اكتب رسالتك وسيراجعها فريق الدعم.",
                    tr: "Mesajını yaz, destek ekibimiz incelesin."
                })
            }
        }
    }
}
