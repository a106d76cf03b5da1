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

        // On whole pixels, where both renderers draw a picture alike: OpenGL would blend a half pixel's edge.
        anchors { fill: parent; margins: Math.round(root.frameWidth) }
        radius: root.radius * (1 - root.frameWidth / root.avatarSize)
    }
}
