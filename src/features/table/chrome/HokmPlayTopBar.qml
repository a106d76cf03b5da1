import QtQuick
import Hokm.Table

// Chat and sound on the left, and the way out on the right.
Item {
    id: root

    property alias leaveLabel: leave.label
    property bool showChat
    // What the way out takes of the right-hand end, margin included.
    readonly property real leaveRoom: width - leave.x

    signal leaveRequested
    signal quickMessagesRequested
    signal emojiRequested

    height: 80

    Row {
        x: 12
        y: 2
        spacing: 8

        Column {
            visible: root.showChat
            spacing: 8

            TopBarIconButton {
                objectName: "quickMessages"
                icon: "chat_bubble"
                label: "پیام‌های آماده"
                onTapped: root.quickMessagesRequested()
            }

            TopBarIconButton {
                objectName: "emojis"
                icon: "emoji_emotions"
                label: "ایموجی"
                onTapped: root.emojiRequested()
            }
        }

        HokmSoundControl {}
    }

    TopBarIconButton {
        id: leave

        objectName: "leaveTable"
        x: parent.width - width - 12
        y: 2
        icon: "logout"
        onTapped: root.leaveRequested()
    }
}
