import QtQuick
import Hokm.Widgets

// The way back, in a row of tabs.
PressableWidget {
    id: root

    implicitWidth: caption.implicitWidth + 44
    implicitHeight: 36

    ToggleSurface {
        anchors.fill: parent
    }

    Row {
        anchors.centerIn: parent
        spacing: 2

        Icon {
            name: "chevron_left"
            directional: true
            size: 18
            color: AppColors.paleGold
        }

        ScaledText {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 28)
            text: root.label
            size: 11
            color: AppDecorations.toggleLabelColor(false)
        }
    }
}
