import QtQuick
import Hokm.Table

// Shakes itself and its children when `trigger` rises, and for each new `tick` from 1 up.
Item {
    id: root

    property bool trigger: false
    property int tick: 0
    property alias duration: shake.duration
    property real intensity: 1

    property real progress: 1
    readonly property point offset: HokmTrumpSlamEffect.shakeOffset(progress, intensity)

    signal done

    transform: Translate { x: root.offset.x; y: root.offset.y }
    onTriggerChanged: if (trigger) shake.restart()
    onTickChanged: if (tick >= 1) cue.restart()

    // Waits for the duration that comes with the tick.
    Timer {
        id: cue

        interval: 0
        onTriggered: shake.restart()
    }

    NumberAnimation {
        id: shake

        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 520
        onFinished: root.done()
    }
}
