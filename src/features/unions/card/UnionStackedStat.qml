import QtQuick
import Hokm.Widgets

// A label over a picture over a value.
Column {
    property alias label: heading.text
    property alias value: amount.text
    // A glyph in place of the cup.
    property alias icon: glyph.name

    width: 56
    spacing: 1

    ScaledText {
        id: heading

        width: parent.width
        size: 10
        weight: Font.DemiBold
        color: AppColors.sand
    }
    Icon {
        id: glyph

        anchors.horizontalCenter: parent.horizontalCenter
        visible: name !== ""
        color: AppColors.paleGold
    }
    CurrencyIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: glyph.name === ""
        kind: CurrencyIcon.Cup
        size: 20
    }
    ScaledText {
        id: amount

        width: parent.width
        color: AppColors.paleGold
    }
}
