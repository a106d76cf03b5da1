import QtQuick
import Hokm.Academy
import Hokm.Widgets

// A number or a suit in a gold hairline.
Rectangle {
    property alias text: sign.text
    property alias ink: sign.color
    property alias size: sign.size
    property real diameter: 34

    implicitWidth: diameter
    implicitHeight: diameter
    radius: diameter / 2
    color: AcademyColors.gold(0.14)
    border.color: AcademyColors.gold(0.55)

    ScaledText {
        id: sign

        anchors.fill: parent
        visible: !mark.visible
        size: 17
        color: AppColors.paleGold
    }

    SuitMark {
        id: mark

        anchors.centerIn: parent
        symbol: sign.text
        size: sign.size + 3
    }
}
