import QtQuick
import Hokm.Widgets
import Hokm.Table

// The cards of the trick on the table.
Item {
    id: root

    required property TableBoardViewModel vm

    anchors.fill: parent

    // Every face at the trick's size, painted while the table opens and never seen, so that a card that anyone plays
    // shows its face as it flies, however busy the painting workers are; the flying and resting cards share their
    // pictures.
    Repeater {
        model: root.vm.everyFace

        HokmPlayingCardWidget {
            required property string modelData

            width: root.vm.geometry.trickCardWidth
            opacity: 0
            enabled: false
            asynchronous: true
            cardId: modelData
            elevation: 8
        }
    }

    Repeater {
        model: root.vm.trickCards

        HokmTrumpOverCrackEffect {
            id: play

            required property string cardId
            required property point center
            required property int elevation
            required property int stacking
            required property real cardWidth
            required property real alpha

            z: stacking
            width: cardWidth
            opacity: alpha
            x: Math.round(center.x - width / 2)
            y: Math.round(center.y - height / 2)
            height: width / CardArt.aspectRatio
            visible: opacity > 0
            stack: opacity > 0 && cardId === root.vm.drama.crackedCardId ? root.vm.drama.stack : 0

            HokmPlayingCardWidget {
                id: card

                objectName: "trickCard"
                anchors.fill: parent
                asynchronous: true
                enabled: false
                cardId: play.cardId
                elevation: play.elevation
            }
        }
    }
}
