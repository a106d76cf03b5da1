import QtQuick
import Hokm.Widgets

// A picture with its label over it.
PressableWidget {
    id: root

    property alias asset: picture.asset
    property alias caption: caption
    property point labelOffset

    implicitHeight: width / picture.aspectRatio
    pressedScale: 0.86

    Picture {
        id: picture

        anchors.fill: parent
    }

    PaintedText {
        id: caption

        x: 12 + root.labelOffset.x
        y: (root.height - height) / 2 + root.labelOffset.y
        width: root.width - 24
        text: root.label
        size: 18
        fill: AppColors.cream
        shadows: [Paint.shadow(AppColors.shadowSoft(0.8), 3, 0, 1.5)]
    }
}
