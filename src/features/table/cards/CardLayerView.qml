import QtQuick
import Hokm.Table

// The cards of one CardLayer, on the board that it covers.
Item {
    id: root

    property alias cards: repeater.model
    property string tableAsset
    // The objectName of each card.
    property string cardName

    anchors.fill: parent

    Repeater {
        id: repeater

        TableCard {
            objectName: root.cardName
            tableAsset: root.tableAsset
        }
    }
}
