import QtQuick
import Hokm.Widgets

// The gear on a member's row. While it is disabled, a click goes through to the row.
PressableWidget {
    objectName: enabled ? "memberSettings" : ""
    opacity: enabled ? 1 : 0.37
    pressedScale: 0.94

    Rectangle {
        anchors.centerIn: parent
        width: 36
        height: 36
        radius: 18
        color: Qt.alpha(AppColors.amber, 0.2)
        border.color: Qt.alpha(AppColors.paleGold, 0.7)
    }
    Icon {
        anchors.centerIn: parent
        name: "settings"
        color: AppColors.paleGold
    }
}
