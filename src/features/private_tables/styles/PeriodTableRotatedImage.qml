import QtQuick
import Hokm.Widgets

// A table picture, which is drawn lying across: turned a quarter clockwise to fill its box.
Item {
    id: root

    property alias asset: picture.asset
    property alias fit: picture.fit
    property alias radius: picture.radius

    readonly property bool sized: width > 0 && height > 0

    clip: sized

    Picture {
        id: picture

        anchors.centerIn: parent
        width: root.sized ? root.height : implicitWidth
        height: root.sized ? root.width : implicitHeight
        rotation: 90
        fit: Picture.Contain
    }
}
