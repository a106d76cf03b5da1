import QtQuick
import Hokm.HallOfFame
import Hokm.Widgets

// A vignette, the flicker of candles, and dust that drifts through their light.
Item {
    id: root

    property real phase

    NumberAnimation on phase {
        running: root.visible && !Metrics.reducedEffects
        from: 0
        to: 1
        duration: 8000
        loops: Animation.Infinite
    }
    Surface {
        anchors.fill: parent
        resolution: 0.25
        fill: Paint.radial(Qt.point(0.5, 0.5), 0.5, ["transparent", AppColors.shadowSoft(0.18)], [0.55, 1])
    }
    Rectangle {
        anchors.fill: parent
        opacity: 0.04 + 0.01 * Math.sin(2 * Math.PI * root.phase)
        color: AppColors.vipLight
    }
    Repeater {
        model: 24

        Rectangle {
            required property int index
            readonly property point place: GalleryWall.mote(index, root.phase)

            x: place.x * root.width
            y: place.y * root.height
            width: 2 * radius
            height: 2 * radius
            radius: 0.6 + 0.35 * (index % 3)
            color: Qt.alpha(AppColors.paleGold, 0.18)
        }
    }
}
