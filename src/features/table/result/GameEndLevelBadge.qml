import QtQuick
import Hokm.Widgets

// "vip" at one end, bright for a member, and the player's level at the other.
Rectangle {
    id: root

    required property int level
    required property bool vip
    property bool gray: false

    function shade(color: color, opacity: real): color {
        return Qt.alpha(gray ? Paint.gray(color) : color, opacity);
    }

    implicitHeight: 18
    radius: 8
    color: AppColors.shadowSoft(0.34)
    border.color: shade(AppColors.amber, 0.32)

    ScaledText {
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        text: "vip"
        size: 9
        weight: Font.ExtraBold
        color: root.vip ? root.shade(AppColors.sand, 0.9) : root.shade(AppColors.paleGold, 0.45)
    }

    ScaledText {
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        text: root.level
        size: 9
        weight: Font.ExtraBold
        color: root.shade(AppColors.cream, 0.88)
    }
}
