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

        anchors.baseline: price.baseline
        visible: text !== ""
        size: 0.8 * root.size
        weight: Font.Bold
        font.strikeout: true
        color: Qt.alpha(root.color, 0.65)
    }
}
