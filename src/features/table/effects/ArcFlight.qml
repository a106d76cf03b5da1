import QtQuick
import Hokm.Table
import Hokm.Widgets

// A point that carries its children along an arc above everything in the window, and then destroys itself.
Item {
    id: root

    // In the window's coordinates.
    required property point start
    required property Item target
    // Where it lands, in the target's coordinates. It follows a target that moves.
    required property point landing
    property real lift
    property alias duration: flight.duration

    property real progress
    readonly property point place: ArcPath.at(start, target?.mapToItem(null, landing) ?? start, lift, progress)

    x: place.x
    y: place.y

    Component.onCompleted: parent = Window.contentItem

    NumberAnimation on progress {
        id: flight

        from: 0
        to: 1
        easing: Curves.easeInOutCubic
        onFinished: root.destroy()
    }
}
