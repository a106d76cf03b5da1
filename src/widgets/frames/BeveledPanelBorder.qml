import QtQuick
import Hokm.Widgets

// A thin bevelled border round its parent, in the two colours of a gameplay level.
Surface {
    required property color firstColor
    required property color secondColor

    anchors.fill: parent
    shape: Outline.Bevel
    radius: 22
    stroke: Paint.diagonal([Qt.alpha(firstColor, 0.85), Qt.alpha(secondColor, 0.65), Qt.alpha(firstColor, 0.85)])
    strokeWidth: 1.2
}
