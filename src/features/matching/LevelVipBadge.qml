import QtQuick
import Hokm.Widgets

// The bar under a matched player: "vip" at one end, lit for a VIP, and their level at the other.
Surface {
    id: root

    required property levelLook level
    required property bool vip
    required property real fontSize
    property alias text: number.name

    radius: height / 2
    fill: Paint.vertical([Paint.mix(level.panelColor, level.accent, 0.12), Paint.mix(level.panelColor, AppColors.shade, 0.25)])
    stroke: Qt.alpha(level.accent, 0.65)
    strokeWidth: 0.8

    PlayerNameText {
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        name: "vip"
        vip: root.vip
        size: root.fontSize
        weight: Font.ExtraBold
        color: Qt.alpha(root.level.lightColor, 0.35)
    }

    PlayerNameText {
        id: number

        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        name: ""
        vip: root.vip
        size: root.fontSize
        weight: Font.ExtraBold
        color: root.level.accent
    }
}
