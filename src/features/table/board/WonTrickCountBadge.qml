import QtQuick
import Hokm.Widgets

// The number of tricks, in the middle of their pile.
Surface {
    id: root

    required property point center
    required property int count
    required property bool shown

    objectName: "trickCount"
    visible: shown
    x: center.x - width / 2
    y: center.y - height / 2
    width: 25
    height: 25
    shape: Outline.Oval
    fill: AppColors.shadowSoft(0.78)
    stroke: AppColors.white(0.28)
    strokeWidth: 1.2
    shadows: [Paint.shadow(AppColors.shadowSoft(0.45), 8, 0, 2)]

    ScaledText {
        anchors { fill: parent; leftMargin: 3; rightMargin: 3 }
        text: root.count
        size: 16.25
        color: AppColors.paleGold
    }
}
