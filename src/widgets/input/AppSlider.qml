import QtQuick
import Hokm.Widgets

// A fraction from 0 to 1 along the reading direction. Moves are only reported; `value` is up to its owner.
MouseArea {
    id: root

    property real value: 0
    property string label
    // The number of equal steps; 0 for none.
    property int divisions: 0

    readonly property real travel: width - thumb.width

    signal moved(real value)

    function moveTo(pointerX: real) {
        const along = Math.max(0, Math.min(1, (pointerX - thumb.width / 2) / travel));
        const fraction = LayoutMirroring.enabled ? 1 - along : along;
        moved(divisions > 0 ? Math.round(fraction * divisions) / divisions : fraction);
    }

    implicitWidth: 160
    implicitHeight: 28
    opacity: enabled ? 1 : 0.45
    hoverEnabled: true
    preventStealing: true
    cursorShape: Qt.PointingHandCursor
    onPressed: mouse => moveTo(mouse.x)
    onPositionChanged: mouse => { if (pressed) moveTo(mouse.x); }

    Accessible.role: Accessible.Slider
    Accessible.name: label

    ProgressBar {
        anchors { left: parent.left; right: parent.right; margins: thumb.width / 2; verticalCenter: parent.verticalCenter }
        height: 5
        fraction: root.value
    }

    Surface {
        id: thumb

        anchors { left: parent.left; leftMargin: root.value * root.travel; verticalCenter: parent.verticalCenter }
        width: 18
        height: 18
        scale: root.containsMouse || root.pressed ? 1.15 : 1
        shape: Outline.Oval
        fill: AppDecorations.goldFill
        stroke: AppColors.cream
        shadows: [Paint.shadow(AppColors.shadowSoft(0.5), 3, 0, 1)]
    }
}
