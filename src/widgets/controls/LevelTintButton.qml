import QtQuick
import Hokm.Widgets

// A button outlined and tinted in a gameplay level's colours.
PressableWidget {
    id: root

    required property color accent
    required property color lightColor
    // A small picture before the label.
    property alias asset: picture.asset

    implicitWidth: row.implicitWidth + 32
    implicitHeight: 38
    pressedScale: 0.96

    Surface {
        anchors.fill: parent
        radius: 10
        fill: root.enabled ? Paint.diagonal([Qt.alpha(root.lightColor, 0.32), Qt.alpha(root.accent, 0.24)])
            : AppColors.shadowSoft(0.18)
        stroke: root.enabled ? Qt.alpha(root.accent, 0.58) : AppColors.white(0.22)
        strokeWidth: 1.2
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 5

        Picture {
            id: picture

            anchors.verticalCenter: parent.verticalCenter
            visible: asset !== ""
            width: 14
            height: 14
        }

        ScaledText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            size: 13
            color: AppColors.white(root.enabled ? 0.94 : 0.72)
        }
    }
}
