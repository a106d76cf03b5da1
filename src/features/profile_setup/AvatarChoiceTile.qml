import QtQuick
import Hokm.Widgets

PressableWidget {
    id: root

    required property string avatarId
    required property bool selected

    objectName: avatarId
    implicitHeight: 112
    pressedScale: 0.96

    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: AppColors.shadowSoft(0.25)
        border.color: Qt.alpha(AppColors.amber, 0.35)
    }

    Surface {
        anchors.fill: parent
        opacity: root.selected ? 1 : 0
        radius: 12
        fill: Qt.alpha(AppColors.amber, 0.14)
        stroke: AppColors.paleGold
        strokeWidth: 2.4
        glows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.5), 8, 0, 0, 3)]

        Behavior on opacity {
            NumberAnimation { duration: 180 }
        }
    }

    ProfileAvatarImage {
        anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter }
        width: 72
        height: 72
        avatar: root.avatarId
        shape: Outline.Oval
    }

    ScaledText {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        text: root.label
        size: 11
        color: AppDecorations.toggleLabelColor(root.selected)
    }
}
