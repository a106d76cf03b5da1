import QtQuick
import Hokm.Widgets

// A number of coins or cups in a table's row.
TableCell {
    id: root

    property real amount
    property alias kind: value.kind
    property alias iconSize: value.iconSize

    CurrencyValueRow {
        id: value

        anchors.fill: parent
        text: Lang.number(root.amount)
        kind: CurrencyIcon.Cup
        iconSize: 18
        size: 13
    }
}
