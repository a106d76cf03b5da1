import QtQuick
import Hokm.Widgets

// The bar at the trailing edge of a Flickable or a list. Declare it as that view's child.
MouseArea {
    id: root

    required property Flickable view

    readonly property real range: view.contentHeight - view.height
    readonly property real travel: height - thumb.height

    function scrollTo(pointerY: real) {
        view.contentY = view.originY + range * Math.max(0, Math.min(1, (pointerY - thumb.height / 2) / travel));
    }

    parent: view
    x: LayoutMirroring.enabled ? 0 : view.width - width
    y: 2
    width: 10
    height: view.height - 4
    visible: range > 1
    hoverEnabled: true
    preventStealing: true
    onPressed: mouse => scrollTo(mouse.y)
    onPositionChanged: mouse => { if (pressed) scrollTo(mouse.y); }

    Rectangle {
        id: thumb

        anchors { right: parent.right; rightMargin: 1 }
        y: root.range > 0 ? root.travel * Math.max(0, Math.min(1, (root.view.contentY - root.view.originY) / root.range)) : 0
        width: root.containsMouse || root.pressed ? 6 : 4
        height: Math.max(28, root.height * root.view.visibleArea.heightRatio)
        radius: width / 2
        color: Qt.alpha(AppColors.honey, root.containsMouse || root.pressed ? 0.95 : 0.6)
    }
}
