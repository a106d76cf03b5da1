import QtQuick
import Hokm.Widgets

// The first cell of a ranked row: a crown for the first three places, the number for any other.
TableCell {
    id: root

    required property int place
    readonly property bool crowned: place >= 1 && place <= 3

    share: 2
    divider: false

    Picture {
        anchors.centerIn: parent
        width: 28
        height: 28
        visible: root.crowned
        asset: root.crowned ? `assets/images/icons/crown_number_${root.place}.png` : ""
    }
    ScaledText {
        anchors.fill: parent
        visible: !root.crowned
        text: root.place
        size: 13
        weight: Font.Bold
        color: AppColors.paleGold
    }
}
