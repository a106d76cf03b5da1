import QtQuick
import Hokm.Widgets

// A glyph of the Material Icons font, by its name there.
Item {
    id: root

    property alias name: glyph.text
    property alias color: glyph.color
    property real size: 20
    // For an arrow that points along the reading direction.
    property bool directional: false

    implicitWidth: size
    implicitHeight: size

    Text {
        id: glyph

        anchors.centerIn: parent
        rotation: root.directional && root.LayoutMirroring.enabled ? 180 : 0
        color: AppColors.cream
        font.family: AppFonts.icons
        font.pixelSize: Math.max(1, Math.round(root.size))
        textFormat: Text.PlainText
    }
}
