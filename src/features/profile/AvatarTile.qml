import QtQuick
import Hokm.Widgets

// An avatar to choose; one that is not owned yet leads to the shop.
PressableWidget {
    id: root

    required property string avatarId
    required property string asset
    required property bool owned
    required property bool selected

    objectName: avatarId
    label: avatarId
    implicitHeight: width
    pressedScale: 0.94

    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: root.selected ? Qt.alpha(AppColors.amber, 0.2) : AppColors.shadowSoft(0.22)
        border.width: root.selected ? 2 : 1
        border.color: root.selected ? AppColors.paleGold : Qt.alpha(AppColors.amber, 0.3)
    }

    ProfileAvatarImage {
        anchors { fill: parent; margins: 7 }
        radius: 9
        avatar: root.asset
        grayscale: !root.owned
        opacity: root.owned ? 1 : 0.6
    }

    Rectangle {
        anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
        visible: !root.owned || root.selected
        width: 22
        height: 22
        radius: 11
        color: root.selected ? AppColors.amber : AppColors.umber
        border.color: AppColors.paleGold

        Icon {
            anchors.centerIn: parent
            name: root.selected ? "check" : "shopping_cart"
            size: 13
            color: AppColors.cream
        }
    }
}
