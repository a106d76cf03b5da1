import QtQuick
import Hokm.Widgets

// Centres the panel of a dialog or a form in the window, within the width limits. A panel that is too tall shrinks.
Item {
    id: root

    default property Item panel
    property bool wide: false
    property real maxWidth: Metrics.breakpoints.dialogMaxWidth(wide)
    property real sideMargin: 32

    readonly property real verticalMargins: 32

    anchors.fill: parent

    // Takes the clicks that would otherwise reach the veil behind the panel.
    readonly property Item holder: MouseArea {
        parent: root
        anchors.centerIn: parent
        width: Math.min(root.maxWidth, root.width - root.sideMargin)
        height: root.panel.implicitHeight
        scale: height > 0 ? Math.min(1, (root.height - root.verticalMargins) / height) : 1
        children: [root.panel]
    }

    readonly property Binding fillHolder: Binding {
        target: root.panel
        property: "width"
        value: root.holder.width
    }
}
