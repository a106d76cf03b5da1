import QtQuick
import Hokm.Widgets

// One square of the sound drawer.
PressableWidget {
    id: root

    property bool lit: false
    property bool dimmed: false

    width: 26
    height: 26
    pressedScale: 0.86

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: root.lit ? Qt.alpha(AppColors.paleGold, 0.18) : AppColors.white(root.dimmed ? 0.03 : 0.06)
        border.color: root.lit ? Qt.alpha(AppColors.paleGold, 0.75) : AppColors.white(root.dimmed ? 0.08 : 0.12)

        Behavior on color {
            ColorAnimation { duration: 180 }
        }

        Behavior on border.color {
            ColorAnimation { duration: 180 }
        }
    }

    ToolTip { text: root.label }
}
