import QtQuick
import Hokm.Widgets

// A cup's picture, behind frosted glass until it is earned.
Rectangle {
    id: root

    property alias imageAsset: picture.asset
    property bool unlocked: true
    // Of the lock beside the word "Locked"; 0 for neither.
    property real lockSize: 0

    color: AppColors.cupGround

    Picture {
        id: picture

        anchors.fill: parent
        radius: root.radius
        // Painted coarsely and stretched, it is blurred.
        resolution: root.unlocked ? 1 : 0.35
        asynchronous: true
    }
    Surface {
        anchors.fill: parent
        visible: !root.unlocked
        radius: root.radius
        fill: [Paint.diagonal([AppColors.white(0.22), AppColors.white(0.1)]), AppColors.shadowSoft(0.2)]
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        visible: !root.unlocked && root.lockSize > 0
        scale: Math.min(1, root.width / Math.max(1, width))
        spacing: 2
        opacity: 0.85

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "lock"
            size: root.lockSize
            color: AppColors.paleGold
        }
        AppText {
            text: Lang.pick({ fa: "قفل", en: "Locked", ar: "مقفل", tr: "Kilitli" })
            size: 0.85 * root.lockSize
            weight: Font.DemiBold
            color: AppColors.paleGold
        }
    }
}
