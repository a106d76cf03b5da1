import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A way into one of the two guides to the game.
PressableWidget {
    id: root

    property alias icon: glyph.name

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 44
    pressedScale: 0.94

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Qt.alpha(AppColors.amber, 0.1)
        border.color: Qt.alpha(AppColors.amber, 0.45)
    }

    Row {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 12)
        spacing: 4

        Icon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            size: 14
            color: AppColors.paleGold
        }

        ScaledText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 30)
            text: root.label
            size: 10
            maxLines: 2
            color: AppColors.paleGold
        }
    }
}
