import QtQuick
import Hokm.Table

// The bubbles of all seats, each just inside the felt's edge in front of its sender. Lay it over the board.
Item {
    id: root

    required property TableChatViewModel vm
    required property tableGeometry geometry

    Repeater {
        model: root.vm?.bubbles ?? null

        HokmQuickMessageBubble {
            required property int seat
            required message
            required emojiAsset

            readonly property rect place: root.geometry.chatBubbleOf(seat, Qt.size(width, height))

            objectName: `bubble-${seat}`
            x: Math.round(place.x)
            y: Math.round(place.y)
            onClicked: root.vm.dismiss(seat)
        }
    }
}
