import QtQuick
import Hokm.Widgets

// A button of the reward offer: an icon and a label over its children.
PressableWidget {
    id: root

    property alias icon: glyph.name
    property color ink
    property color iconColor: ink

    height: 32
    pressedScale: 0.96

    Row {
        z: 1
        anchors.centerIn: parent
        spacing: 3

        Icon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            size: 14
            color: root.iconColor
        }

        ScaledText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 27)
            text: root.label
            size: 11
            color: root.ink
        }
    }
}
