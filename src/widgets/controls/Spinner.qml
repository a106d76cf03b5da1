import QtQuick
import Hokm.Widgets

// Turns for as long as it is visible.
Ring {
    id: root

    implicitWidth: 20
    implicitHeight: 20
    fraction: 0.72
    strokeWidth: Math.max(1.6, width / 10)
    color: AppColors.paleGold

    NumberAnimation on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
