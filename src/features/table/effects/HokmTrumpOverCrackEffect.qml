import QtQuick
import Hokm.Table

// Makes the over-trumping card in it tremble. Give it the card's size.
Item {
    id: root

    // 0 for a card that is to lie still.
    property int stack: 0

    property real progress: 1
    readonly property point offset: HokmTrumpSlamEffect.crackOffset(progress, stack)

    function play() {
        tremble.duration = HokmTrumpSlamEffect.duration(stack);
        if (stack > 0)
            tremble.restart();
        else
            tremble.complete();
    }

    rotation: HokmTrumpSlamEffect.crackAngle(progress, stack)
    transform: Translate { x: root.offset.x * root.width; y: root.offset.y * root.height }
    onStackChanged: play()

    NumberAnimation {
        id: tremble

        target: root
        property: "progress"
        from: 0
        to: 1
    }
}
