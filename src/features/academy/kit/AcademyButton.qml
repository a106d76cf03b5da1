import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A full-width button in the look of a toggle.
PressableWidget {
    id: root

    property alias icon: glyph.name
    property alias primary: face.selected

    Layout.fillWidth: true
    implicitHeight: 46
    pressedScale: 0.97

    ToggleSurface {
        id: face

        anchors.fill: parent
        radius: 12
        selected: true
    }

    Row {
        anchors.centerIn: parent
        spacing: 8

        Icon {
            id: glyph

            visible: name !== ""
            directional: name.includes("right")
            size: 18
        }

        ScaledText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 56)
            text: root.label
            size: root.primary ? 13 : 12
            color: AppDecorations.toggleLabelColor(root.primary)
        }
    }
}
