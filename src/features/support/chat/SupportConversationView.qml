import QtQuick
import QtQuick.Layouts
import Hokm.Support
import Hokm.Widgets

// The chips, the messages and, below them, the way to write or the reason why there is none.
ColumnLayout {
    id: root

    required property SupportConversation conversation
    property alias tagLabel: tag.text
    property alias tagIcon: tag.icon
    property alias origin: originLine.text
    // Shown while there is no message.
    property alias invitation: hint.text

    spacing: 8

    Connections {
        target: root.conversation

        function onTicketShown() {
            messages.forceLayout();
            messages.positionViewAtEnd();
        }
    }

    RowLayout {
        spacing: 8

        SupportTagChip { id: tag }
        SupportStatusChip { status: root.conversation.status }
    }

    Paragraph {
        id: originLine

        Layout.fillWidth: true
        visible: text !== ""
        size: 12
        color: Qt.alpha(AppColors.sand, 0.85)
    }

    AppListView {
        id: messages

        Layout.fillWidth: true
        Layout.fillHeight: true
        model: root.conversation.messages
        spacing: 8
        onHeightChanged: positionViewAtEnd()

        delegate: SupportMessageBubble {
            width: messages.width - 12
            transform: Translate { x: Lang.rtl ? 12 : 0 }
        }

        Paragraph {
            id: hint

            anchors.centerIn: parent
            width: parent.width - 32
            visible: messages.count === 0
            horizontalAlignment: Text.AlignHCenter
            color: Qt.alpha(AppColors.sand, 0.8)
        }
    }

    SupportNotice {
        icon: root.conversation.closed ? "lock" : "hourglass_top"
        text: root.conversation.notice
    }

    SupportMessageComposer {
        id: composer

        Layout.fillHeight: false
        visible: root.conversation.notice === ""
        conversation: root.conversation
    }

    Paragraph {
        Layout.fillWidth: true
        visible: composer.visible
        text: SupportLabels.dayRule
        size: 11
        color: Qt.alpha(AppColors.sand, 0.75)
    }
}
