import QtQuick
import Hokm.Widgets

// An avatar in a rounded frame, which is gold and glows for a VIP.
Surface {
    id: root

    property alias avatar: image.avatar
    property alias grayscale: image.grayscale
    property bool vip: false
    property real avatarSize: 44
    property real frameWidth: 2
    property real glowStrength: 1

    implicitWidth: avatarSize + 2 * frameWidth
    implicitHeight: implicitWidth
    radius: 10
    fill: vip ? AppDecorations.vipFrame : "transparent"
    stroke: vip ? "transparent" : AppColors.white(0.22)
    shadows: vip ? AppDecorations.vipGlowShadows(glowStrength) : []

    ProfileAvatarImage {
        id: image

        anchors { fill: parent; margins: root.frameWidth }
        radius: root.radius * (1 - root.frameWidth / root.avatarSize)
    }
}
