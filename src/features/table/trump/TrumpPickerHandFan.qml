import QtQuick
import Hokm.Table
import Hokm.Widgets

// The hakem's first cards: they grow in one after the other, and then bob.
Item {
    id: root

    required property TrumpPickerViewModel vm

    readonly property var fan: vm.fan(cards.count, width)

    implicitHeight: fan.cardWidth * (1 / CardArt.aspectRatio + 0.55)

    Repeater {
        id: cards

        model: root.vm.cardIds.length

        HokmPlayingCardWidget {
            id: card

            required property int index
            property real swing: 0
            property real bob: 0

            x: (root.width - width) / 2 + root.fan.shiftOf(index)
            y: root.height - 0.275 * width - height + bob * Math.sin(swing + 0.65 * index)
            width: root.fan.cardWidth
            transformOrigin: Item.Bottom
            rotation: root.fan.tiltOf(index)
            scale: 0.82
            cardId: root.vm.cardIds[index] ?? ""
            elevation: 4 + 0.6 * index

            SequentialAnimation {
                running: card.visible

                PauseAnimation { duration: 65 * Math.max(0, card.index) }
                NumberAnimation { target: card; property: "scale"; to: 1; duration: 320; easing: Curves.easeOutCubic }

                ParallelAnimation {
                    NumberAnimation { target: card; property: "bob"; to: 3.2; duration: 200 }
                    NumberAnimation {
                        target: card
                        property: "swing"
                        from: 0
                        to: 2 * Math.PI
                        duration: 2200
                        loops: Animation.Infinite
                    }
                }
            }
        }
    }
}
