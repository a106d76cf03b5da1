import QtQuick
import Hokm.Support
import Hokm.Widgets

PanelPage {
    id: root

    required property SupportChatViewModel vm

    title: vm.title
    scrollable: false

    SupportLoadState { vm: root.vm }

    SupportConversationView {
        visible: !root.vm.loading && !root.vm.failed
        conversation: root.vm.conversation
        tagLabel: root.vm.tagLabel
        origin: root.vm.origin
        invitation: SupportLabels.invitation
    }
}
