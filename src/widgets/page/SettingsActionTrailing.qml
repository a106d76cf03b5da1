import QtQuick
import Hokm.Widgets

// A label and a chevron that say where a row leads.
Row {
    property alias text: caption.text

    spacing: 4

    AppText {
        id: caption

        size: 11
        color: AppColors.sand
    }

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        directional: true
        size: 16
        color: AppColors.paleGold
    }
}
