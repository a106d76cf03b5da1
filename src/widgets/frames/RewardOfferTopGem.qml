import QtQuick
import Hokm.Widgets

// The small diamond on the top edge of a bevelled panel.
Surface {
    property color color: AppColors.amber

    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
    width: 14
    height: 14
    rotation: 45
    fill: Paint.diagonal([Qt.alpha(color, 0.95), Paint.mix(color, AppColors.highlight, 0.35)])
    stroke: Qt.alpha(AppColors.honey, 0.8)
    shadows: [Paint.shadow(Qt.alpha(color, 0.45), 8)]
}
