import QtQuick
import Hokm.Widgets

// One of the four languages, named in itself.
PressableWidget {
    id: root

    property bool selected: false

    implicitWidth: caption.implicitWidth + 28
    implicitHeight: 32
    pressedScale: selected ? 1 : 0.95
    clickSound: !selected

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: root.selected ? Qt.alpha(AppColors.amber, 0.2) : "transparent"
        border.width: root.selected ? 1.5 : 1
        border.color: Qt.alpha(AppColors.amber, root.selected ? 1 : 0.35)
    }

    AppText {
        id: caption

        anchors.centerIn: parent
        text: root.label
        size: 11
        color: root.selected ? AppColors.paleGold : AppColors.sand
    }
}
