import QtQuick
import Hokm.Widgets

// Scrolls a Flickable by a fixed distance for each notch of the wheel, in place of its own sluggish flick.
MouseArea {
    id: root

    required property Flickable view

    readonly property real pixelsPerDegree: 0.75

    parent: view
    width: view.width
    height: view.height
    z: -1
    acceptedButtons: Qt.NoButton
    onWheel: wheel => {
        const range = view.contentHeight - view.height;
        wheel.accepted = range > 1;
        if (!wheel.accepted)
            return;
        const distance = wheel.pixelDelta.y || wheel.angleDelta.y * pixelsPerDegree;
        glide.to = Math.max(view.originY, Math.min(view.originY + range, (glide.running ? glide.to : view.contentY) - distance));
        glide.restart();
    }

    NumberAnimation {
        id: glide

        target: root.view
        property: "contentY"
        duration: 140
        easing: Curves.easeOut
    }
}
