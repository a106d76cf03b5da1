import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// An icon over a label, beside a union's figures.
PressableWidget {
    id: root

    property alias icon: glyph.name

    Layout.fillHeight: true
    implicitWidth: 64
    opacity: enabled ? 1 : 0.55
    pressedScale: 0.97

    Surface {
        anchors.fill: parent
        radius: 10
        fill: root.enabled ? Paint.vertical([AppColors.toggleTop, AppColors.darkBronze]) : AppColors.umber
        stroke: root.enabled ? AppDecorations.softGoldSweep : "transparent"
    }
    Column {
        anchors.centerIn: parent
        width: parent.width - 8
        spacing: 4

        Icon {
            id: glyph

            anchors.horizontalCenter: parent.horizontalCenter
            color: AppColors.paleGold
        }
        ScaledText {
            width: parent.width
            text: root.label
            maxLines: 2
            size: 10
            leading: 1.3
        }
    }
}
