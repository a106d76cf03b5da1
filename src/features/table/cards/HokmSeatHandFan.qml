import QtQuick
import Hokm.Table

// The player's own hand. The pointer is followed in C++, so a drag goes on whatever happens to the cards.
CardLayerView {
    id: root

    required property PlayerHand hand

    cards: hand.cards
    cardName: "handCard"

    MouseArea {
        readonly property point spot: Qt.point(mouseX, mouseY)
        readonly property bool pointsAtCard: root.hand.canSelect && containsMouse && root.hand.isOver(spot)

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: pressed ? Qt.ClosedHandCursor : pointsAtCard ? Qt.PointingHandCursor : undefined
        onPressed: mouse => mouse.accepted = root.hand.press(Qt.point(mouse.x, mouse.y))
        onPositionChanged: mouse => root.hand.move(Qt.point(mouse.x, mouse.y))
        onReleased: mouse => root.hand.release(Qt.point(mouse.x, mouse.y))
        onCanceled: root.hand.cancel()
    }
}
