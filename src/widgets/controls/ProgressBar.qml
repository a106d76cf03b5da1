import QtQuick
import Hokm.Widgets

// A track filled from the start of the reading direction.
Rectangle {
    id: root

    property real fraction: 0
    property alias valueColor: value.color

    implicitHeight: 6
    radius: height / 2
    color: Qt.alpha(AppColors.amber, 0.25)

    Rectangle {
        id: value

        anchors.left: parent.left
        width: root.width * Math.max(0, Math.min(1, root.fraction))
        height: root.height
        radius: root.radius
        color: AppColors.honey
    }
}
