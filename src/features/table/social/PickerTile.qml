import QtQuick
import Hokm.Widgets

// One choice of a picker. It is silent, because sending the choice clicks.
PressableWidget {
    id: root

    pressedScale: 0.86
    clickSound: false

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: root.hovered ? Qt.alpha(AppColors.amber, 0.28) : AppColors.shadowSoft(0.28)
        border.color: Qt.alpha(AppColors.apricot, root.hovered ? 0.8 : 0.24)
    }
}
