import QtQuick
import Hokm.Table
import Hokm.Widgets

// Flies each gift to the seat that receives it.
Item {
    id: root

    required property HokmGiftFlow flow
    required property HokmTableBoard board

    // It lands on the seat's gift corner, which then shows the gift.
    function fly(emoji: string, start: point, seat: int) {
        const target = root.board.seatItem(seat)?.giftCorner ?? null;
        if (target)
            flight.createObject(root, { emoji, start, target, landing: Qt.point(target.width / 2, target.height / 2) });
    }

    Connections {
        target: root.flow

        function onFlyFromTile(emoji: string, tileCentre: point, toSeat: int) {
            root.fly(emoji, tileCentre, toSeat);
        }

        function onFlyBetweenSeats(emoji: string, fromSeat: int, toSeat: int) {
            const sender = root.board.seatItem(fromSeat);
            if (sender)
                root.fly(emoji, sender.mapToItem(null, sender.width / 2, sender.height / 2), toSeat);
        }
    }

    Component {
        id: flight

        ArcFlight {
            property alias emoji: glyph.text

            objectName: "giftFlight"
            lift: 80
            duration: root.flow.flightDuration
            scale: 1.35 - 0.35 * progress

            EmojiText {
                id: glyph

                anchors.centerIn: parent
                size: 30
            }
        }
    }
}
