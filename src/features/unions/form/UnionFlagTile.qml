import QtQuick
import Hokm.Widgets

// A flag to click on, with an optional round badge at its bottom left.
PressableWidget {
    id: root

    property alias flagId: flag.flagId
    property alias badge: glyph.name

    pressedScale: 0.96

    UnionLogoBadge {
        id: flag

        anchors { fill: parent; margins: 4 }
    }
    Rectangle {
        x: 2
        y: root.height - height - 2
        width: 22
        height: 22
        radius: 11
        visible: root.badge !== ""
        color: AppColors.paleGold
        border.color: AppColors.amber

        Icon {
            id: glyph

            anchors.centerIn: parent
            size: 14
            color: AppColors.umber
        }
    }
}
