import QtQuick
import Hokm.Widgets

// An optional label, a picture and a value, which shrink together to the width they are given.
Item {
    id: root

    property string label
    property alias value: amount.text
    // A glyph in place of the currency.
    property alias icon: glyph.name
    property alias currency: picture.kind

    implicitHeight: 24

    Row {
        anchors.centerIn: parent
        scale: Math.min(1, root.width / Math.max(1, implicitWidth))
        spacing: 5

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.label !== ""
            text: `${root.label}:`
            size: 11
            weight: Font.DemiBold
            color: AppColors.sand
        }
        Icon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            size: 15
            color: AppColors.paleGold
        }
        CurrencyIcon {
            id: picture

            anchors.verticalCenter: parent.verticalCenter
            visible: glyph.name === ""
            size: 15
        }
        AppText {
            id: amount

            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 1 }
            weight: Font.Bold
            color: AppColors.paleGold
        }
    }
}
