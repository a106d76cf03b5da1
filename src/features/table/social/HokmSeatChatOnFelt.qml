import QtQuick
import Hokm.Table

// The bubbles of all seats, each just inside the edge in front of its sender. Lay it over the felt.
Item {
    id: root

    required property TableChatViewModel vm
    // In the layer's coordinates. The player's own bubble stands above the hand, which it would otherwise cover.
    property real handTop: height

    // Clear of the score badges on the rim.
    readonly property real inset: 24

    Repeater {
        model: root.vm?.bubbles ?? null

        HokmQuickMessageBubble {
            required property int seat
            required property point edge
            required message
            required emojiAsset

            objectName: `bubble-${seat}`
            x: root.inset + edge.x * (root.width - 2 * root.inset - width)
            y: seat === 0 ? Math.min(root.height - root.inset, root.handTop - 8) - height
                : root.inset + edge.y * (root.height - 2 * root.inset - height)
            onClicked: root.vm.dismiss(seat)
        }
    }
}
