import QtQuick
import Hokm.Widgets

// The dark button of greetings and reward dialogs.
PressableWidget {
    id: root

    implicitWidth: caption.implicitWidth + 40
    implicitHeight: 36
    pressedScale: 0.96

    Surface {
        anchors.fill: parent
        radius: 8
        fill: Paint.vertical([AppColors.toggleTop, AppColors.darkBronze])
        stroke: AppDecorations.softGoldSweep
    }

    ScaledText {
        id: caption

        anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
        text: root.label
        color: AppColors.brightInk
    }
}
