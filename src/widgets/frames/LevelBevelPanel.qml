import QtQuick
import Hokm.Widgets

// The bevelled dialog frame in a gameplay level's colours: two thin borders and no gem.
BevelPanel {
    id: root

    // The second of the level's gradient colours.
    required property color lightColor
    property color borderColor: accent

    readonly property var borderPaint: Paint.diagonal([
        Qt.alpha(borderColor, 0.85), Qt.alpha(lightColor, 0.65), Qt.alpha(borderColor, 0.85)])

    gem: false
    topPadding: 20
    stroke: root.borderPaint
    strokeWidth: 1.2
    innerStroke: root.borderPaint
}
