import QtQuick
import Hokm.Widgets

PressableWidget {
    id: root

    property alias icon: icon.name

    width: 34
    height: 34
    pressedScale: 0.86
    clickSound: false

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: AppColors.shadowSoft(0.42)
        border.color: AppColors.white(0.14)
    }

    Icon {
        id: icon

        anchors.centerIn: parent
        size: 18
        color: AppColors.paleGold
    }

    ToolTip {
        text: root.label
    }
}
