import QtQuick
import Hokm.Widgets

// A player's avatar and name in a table's row.
TableCell {
    property alias name: caption.name
    property alias avatar: portrait.avatar
    property alias level: portrait.level
    property alias vip: portrait.vip
    property alias avatarSize: portrait.size

    share: 5

    ListProfileAvatar {
        id: portrait

        anchors { left: parent.left; leftMargin: 2; verticalCenter: parent.verticalCenter; verticalCenterOffset: -1 }
    }
    PlayerNameText {
        id: caption

        anchors { left: portrait.right; leftMargin: 6; right: parent.right; verticalCenter: parent.verticalCenter }
        name: ""
        vip: portrait.vip
        alignment: Text.AlignLeft
        size: 13
        weight: Font.Bold
    }
}
