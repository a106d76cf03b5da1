import QtQuick
import Hokm.Widgets

// The weak-connection notice at the top of the window. It takes no input.
Surface {
    id: root

    required property bool shown
    property alias message: caption.text

    anchors { top: parent.top; topMargin: 8; horizontalCenter: parent.horizontalCenter }
    width: Math.min(parent.width - 40, caption.implicitWidth + 50)
    height: 38
    visible: opacity > 0
    opacity: shown ? 1 : 0
    radius: 18
    fill: Paint.vertical([AppColors.bronze, AppColors.umber])
    shadows: [Paint.shadow(AppColors.shadowSoft(0.35), 12, 0, 4)]

    Behavior on opacity {
        NumberAnimation { duration: 180 }
    }

    Spinner {
        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
        width: 14
        height: 14
        color: Qt.alpha(AppColors.cream, 0.9)
    }

    ScaledText {
        id: caption

        anchors { fill: parent; leftMargin: 36; rightMargin: 14 }
        size: 13
        weight: Font.DemiBold
    }
}
