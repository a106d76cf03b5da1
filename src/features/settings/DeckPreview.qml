import QtQuick
import Hokm.Widgets

// The back of a deck's cards, small; a cards sign when the picture is missing.
Item {
    property alias asset: back.asset

    implicitWidth: 28
    implicitHeight: 28 * 37 / 26

    Rectangle {
        anchors.fill: parent
        radius: 4
        visible: !back.available
        color: AppColors.umber
        border.color: Qt.alpha(AppColors.amber, 0.6)

        Icon {
            anchors.centerIn: parent
            name: "style"
            size: 14
            color: AppColors.sand
        }
    }

    Picture {
        id: back

        anchors.fill: parent
        radius: 4
    }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: "transparent"
        border.color: Qt.alpha(AppColors.amber, 0.7)
    }
}
