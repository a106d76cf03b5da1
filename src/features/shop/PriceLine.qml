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

        // Struck out by a slant across the number: a level stroke through the middle of the Persian digit two makes it
        // read as a three.
        Rectangle {
            objectName: "regularPriceStrike"
            anchors.centerIn: parent
            width: Math.hypot(parent.contentWidth, 0.55 * parent.contentHeight) + 0.3 * root.size
            height: Math.max(1, 0.09 * root.size)
            radius: height / 2
            rotation: -Math.atan2(0.55 * parent.contentHeight, parent.contentWidth) * 180 / Math.PI
            color: parent.color
            antialiasing: true
        }
    }
}
