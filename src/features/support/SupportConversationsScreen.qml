import QtQuick
import QtQuick.Layouts
import Hokm.Support
import Hokm.Widgets

PanelPage {
    id: root

    required property SupportConversationsViewModel vm

    title: SupportLabels.conversations

    SupportLoadState { vm: root.vm }

    ColumnLayout {
        visible: !root.vm.loading && !root.vm.failed
        spacing: 8

        SupportPlaceholder {
            visible: cards.count === 0
            icon: "forum"
            text: Lang.pick({
                fa: "هنوز گفتگویی با پشتیبانی ندارید.",
                en: "You have no conversations with support yet.",
                ar: "ليست لديك محادثات مع الدعم بعد.",
                tr: "Henüz destekle konuşman yok."
            })
        }

        Repeater {
            id: cards

            model: root.vm.conversations

            SupportConversationCard {
                required property string ticketId

                Layout.fillWidth: true
                onTapped: root.vm.open(ticketId)
            }
        }

        SupportPrimaryButton {
            objectName: "startConversation"
            Layout.topMargin: 6
            enabled: root.vm.canStart
            icon: "support_agent"
            label: SupportLabels.contact
            onClicked: root.vm.start()
        }
    }
}
