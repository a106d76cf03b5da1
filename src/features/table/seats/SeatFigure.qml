import QtQuick
import Hokm.Widgets

// A number on a name plate, after the icon that is its child.
Row {
    id: root

    default property alias icon: iconBox.data
    property real size
    property alias text: figure.name
    property alias color: figure.color
    property alias golden: figure.vip

    spacing: 3

    Item {
        id: iconBox

        width: root.size + 1
        height: width
    }

    PlayerNameText {
        id: figure

        anchors.verticalCenter: iconBox.verticalCenter
        name: ""
        size: root.size
        weight: Font.ExtraBold
        gradientRadius: 6
    }
}
