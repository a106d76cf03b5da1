import QtQuick
import Hokm.Widgets

// A small figure of a profile, with its sign.
Rectangle {
    id: root

    property alias icon: glyph.name
    property alias text: caption.text
    property color tint: AppColors.paleGold

    implicitWidth: content.implicitWidth + 16
    implicitHeight: 26
    radius: 13
    color: Qt.alpha(AppColors.amber, 0.14)
    border.color: Qt.alpha(root.tint, 0.5)

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 4

        Icon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            size: 15
            color: root.tint
        }

        AppText {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            size: 11
            color: root.tint
        }
    }
}
