import QtQuick
import Hokm.Widgets

// The shop's picture over its name in a glossy pill.
PressableWidget {
    id: root

    property real iconSize: 33
    property real gap: 6
    property size pillSize: Qt.size(64, 24)
    property alias fontSize: caption.size

    objectName: "menu-shop"
    implicitWidth: pillSize.width
    implicitHeight: iconSize + gap + pillSize.height
    label: CommonTexts.shop
    pressedScale: 0.9
    onTapped: HomeMenu.openShop()

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.iconSize
        height: root.iconSize
        asset: "assets/images/buttons/shop.png"
    }

    AppGlossyContainer {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: root.pillSize.width
        height: root.pillSize.height
        radius: 8
        strokeWidth: 2

        GoldGradientText {
            id: caption

            anchors { fill: parent; leftMargin: 5; rightMargin: 5 }
            text: root.label
        }
    }
}
