import QtQuick
import Hokm.Widgets

PressableWidget {
    implicitWidth: 36
    implicitHeight: 36
    label: CommonTexts.back
    pressedScale: 0.92

    ToggleSurface {
        anchors.fill: parent
        shape: Outline.Oval
    }

    Icon {
        anchors.centerIn: parent
        name: "chevron_left"
        directional: true
        size: 22
        color: AppColors.paleGold
    }
}
