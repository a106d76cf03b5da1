import QtQuick
import Hokm.Widgets

// A price after its currency's icon and, for an offer, the regular price struck out.
Row {
    id: root

    property alias icon: currency.asset
    property alias text: price.text
    property alias regularPrice: regular.text
    property alias color: price.color
    property real size: 14

    spacing: 0.4 * size

    Picture {
        id: currency

        anchors.verticalCenter: parent.verticalCenter
        width: 1.35 * root.size
        height: width
        visible: asset !== ""
    }

    AppText {
        id: price

        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 1 }
        size: root.size
    }

    AppText {
        id: regular

        objectName: "regularPrice"
        anchors.baseline: price.baseline
        visible: text !== ""
        size: 0.8 * root.size
        weight: Font.Bold
        color: Qt.alpha(root.color, 0.65)

        // Struck out low across the number: a stroke through the middle of a Persian two reads as the tooth of a
        // three, and a slant through a Persian zero as a percent sign.
        Rectangle {
            objectName: "regularPriceStrike"
            x: -0.1 * root.size
            y: parent.baselineOffset - 0.18 * parent.font.pixelSize - height / 2
            width: parent.contentWidth + 0.2 * root.size
            height: Math.max(1, 0.09 * root.size)
            radius: height / 2
            color: parent.color
        }
    }
}
