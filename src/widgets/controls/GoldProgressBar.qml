import QtQuick
import Hokm.Widgets

// A glowing gold bar, filled from the start of the reading direction.
Rectangle {
    id: root

    property real value: 0
    // The fill may be painted on a worker where the bar starts empty, since none of it shows until it grows.
    property alias fillAsynchronous: fill.asynchronous

    implicitHeight: 8
    radius: height / 2
    color: AppColors.shadowSoft(0.5)
    border.color: Qt.alpha(AppColors.honey, 0.55)

    // The fill is painted once at full width, and only as much of it is let through as the value says.
    Item {
        anchors.left: parent.left
        y: -root.height
        width: root.width * Math.max(0, Math.min(1, root.value))
        height: 3 * root.height
        clip: true

        Surface {
            id: fill

            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: root.width
            height: root.height
            radius: root.radius
            fill: Paint.horizontal(AppDecorations.textGold)
            shadows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.5), 4)]
        }
    }
}
