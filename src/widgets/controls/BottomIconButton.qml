import QtQuick
import Hokm.Widgets

// A picture over a gold label.
PressableWidget {
    id: root

    property alias asset: picture.asset
    property real size: 33

    implicitWidth: Math.max(size, caption.implicitWidth)
    implicitHeight: column.implicitHeight
    pressedScale: 0.9

    Column {
        id: column

        anchors.centerIn: parent
        spacing: 0.12 * root.size

        Picture {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            width: root.size
            height: root.size
        }

        GoldGradientText {
            id: caption

            width: root.width
            text: root.label
        }
    }
}
