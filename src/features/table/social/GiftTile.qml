import QtQuick
import Hokm.Table
import Hokm.Widgets

// A gift and its price.
PickerTile {
    id: root

    required property var gift
    required property bool isFree

    objectName: `gift-${gift.id}`
    height: width / 1.05
    label: gift.emoji
    pressedScale: 0.93

    Column {
        anchors.centerIn: parent
        spacing: 8

        EmojiText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.gift.emoji
            size: Math.max(30, 0.36 * root.width)
        }

        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.isFree
            text: CommonTexts.free
            size: 13
            color: AppColors.vipGold
        }

        CurrencyValueRow {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.isFree
            text: root.gift.price
            iconSize: 14
        }
    }
}
