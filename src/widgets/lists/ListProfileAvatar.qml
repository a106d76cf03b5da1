import QtQuick
import Hokm.Widgets

// A round avatar over a tag with the player's level and whether they are a VIP.
Item {
    id: root

    property alias avatar: portrait.avatar
    property alias vip: portrait.vip
    property int level: 1
    property real size: 44
    readonly property real badgeScale: Math.max(0.85, Math.min(1.35, size / 40))

    implicitWidth: size + 8
    implicitHeight: size + 7 * badgeScale

    PlayerAvatarVipSweepBorder {
        id: portrait

        anchors.horizontalCenter: parent.horizontalCenter
        size: root.size
    }
    Surface {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -2 }
        height: 14 * root.badgeScale
        radius: 20
        fill: Paint.vertical([AppColors.darkBronze, AppColors.umber])
        stroke: AppDecorations.softGoldSweep
        strokeWidth: 0.8

        AppText {
            anchors { left: parent.left; leftMargin: 5 * root.badgeScale; verticalCenter: parent.verticalCenter; verticalCenterOffset: 1 }
            text: root.level
            size: 8 * root.badgeScale
            weight: Font.Bold
        }
        AppText {
            anchors { right: parent.right; rightMargin: 5 * root.badgeScale; verticalCenter: parent.verticalCenter }
            text: "vip"
            size: 7 * root.badgeScale
            color: AppColors.vipBright
            opacity: root.vip ? 1 : 0.35
        }
    }
}
