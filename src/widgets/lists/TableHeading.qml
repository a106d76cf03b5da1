import QtQuick
import Hokm.Widgets

// The label over a column.
TableCell {
    property alias text: label.text

    ScaledText {
        id: label

        anchors.fill: parent
        color: AppColors.paleGold
    }
}
