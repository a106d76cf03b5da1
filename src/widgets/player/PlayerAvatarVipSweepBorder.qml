import QtQuick
import Hokm.Widgets

// A round avatar, in a ring of gold for a VIP.
Surface {
    id: root

    property alias avatar: image.avatar
    property bool vip: false
    property real size: 48
    property real ringWidth: 4

    implicitWidth: size
    implicitHeight: size
    shape: Outline.Oval
    fill: vip ? AppDecorations.vipSweep : "transparent"
    stroke: vip ? "transparent" : AppColors.white(0.24)
    strokeWidth: 1.2
    shadows: vip ? [
        Paint.shadow(Qt.alpha(AppColors.amber, 0.62), 14, 0, 0, 0.8),
        Paint.shadow(Qt.alpha(AppColors.paleGold, 0.48), 6, 0, 0, 0.4)] : []

    ProfileAvatarImage {
        id: image

        anchors { fill: parent; margins: root.vip ? root.ringWidth : 1.5 }
        shape: Outline.Oval
    }
}
