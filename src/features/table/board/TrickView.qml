import QtQuick
import Hokm.Widgets
import Hokm.Table

// The cards of the trick on the table.
Item {
    id: root

    required property TableBoardViewModel vm

    anchors.fill: parent

    Repeater {
        model: root.vm.trickCards

        HokmTrumpOverCrackEffect {
            id: play

            required property string cardId
            required property point center
            required property int elevation
            required z
            required width
            required opacity

            x: Math.round(center.x - width / 2)
            y: Math.round(center.y - height / 2)
            height: card.height
            visible: opacity > 0
            stack: opacity > 0 && cardId === root.vm.drama.crackedCardId ? root.vm.drama.stack : 0

            HokmPlayingCardWidget {
                id: card

                objectName: "trickCard"
                width: play.width
                asynchronous: true
                enabled: false
                cardId: play.cardId
                elevation: play.elevation
            }
        }
    }
}
