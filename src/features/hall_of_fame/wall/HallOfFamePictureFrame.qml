import QtQuick
import Hokm.HallOfFame
import Hokm.Widgets

// The band, the mat and the fillet round a cup's picture: gilded once it is earned, dark until then.
Surface {
    id: root

    property alias imageAsset: image.imageAsset
    property alias unlocked: image.unlocked
    property real shadowDepth
    readonly property real band: Math.max(0.042 * width, 2.5)
    readonly property real line: Math.max(0.008 * width, 0.8)
    readonly property real innerRadius: Math.max(0.018 * width, 2)
    readonly property color darkGold: AppColors.frameDarkGold

    radius: Math.max(0.028 * width, 3)
    fill: Paint.diagonal(unlocked ? [AppColors.frameGoldLight, AppColors.frameGoldDeep, AppColors.frameGoldMiddle]
                                  : [AppColors.frameLockedLight, AppColors.frameLockedDeep, AppColors.frameLockedMiddle])
    stroke: unlocked ? AppDecorations.goldSweep : Paint.sweep([darkGold, Qt.alpha(darkGold, 0.5), darkGold])
    strokeWidth: 0.55 * band
    shadows: [
        Paint.shadow(AppColors.shadowSoft(0.55), 10, 0, 0.4 * shadowDepth),
        Paint.shadow(Qt.alpha(AppColors.paleGold, unlocked ? 0.1 : 0), 14, 0, 0, 0.5)]

    // Each layer on whole pixels, where both renderers draw its edges alike.
    Surface {
        anchors { fill: parent; margins: Math.round(root.band) }
        radius: root.innerRadius + 1
        fill: root.unlocked ? AppColors.frameMat : AppColors.frameMatLocked
        stroke: root.unlocked ? Qt.alpha(AppColors.amber, 0.85) : Qt.alpha(root.darkGold, 0.45)
        strokeWidth: root.line

        Surface {
            anchors { fill: parent; margins: Math.round(root.line + Math.max(0.022 * root.width, 1.5)) }
            radius: root.innerRadius
            fill: root.unlocked ? AppColors.frameWell : AppColors.frameWellLocked
            stroke: root.unlocked ? Qt.alpha(AppColors.paleGold, 0.7) : Qt.alpha(AppColors.amber, 0.3)
            strokeWidth: root.line

            HallOfFameCupImage {
                id: image

                anchors { fill: parent; margins: Math.round(root.line) }
                radius: root.innerRadius - 0.5
                lockSize: Math.max(9, 0.11 * root.width)
            }
        }
    }
}
