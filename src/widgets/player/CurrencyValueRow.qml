import QtQuick
import Hokm.Widgets

// An amount after its currency's icon, centred in the width it is given.
Item {
    id: root

    property alias text: amount.text
    property alias kind: icon.kind
    property alias iconSize: icon.size
    property alias size: amount.size
    property alias weight: amount.weight
    property alias color: amount.color

    implicitWidth: icon.size + row.spacing + amount.implicitWidth
    implicitHeight: Math.max(icon.size, amount.implicitHeight)

    Row {
        id: row

        anchors.horizontalCenter: parent.horizontalCenter
        height: root.height
        spacing: icon.size > 14 ? 6 : 4

        CurrencyIcon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
        }

        ScaledText {
            id: amount

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - icon.size - row.spacing)
            size: 14
            weight: Font.Bold
            color: AppColors.paleGold
        }
    }
}
