import QtQuick
import Hokm.Widgets

// A target that shrinks while it is pressed, and clicks. Its children are what is seen of it.
Item {
    id: root

    default property alias content: face.data
    // What it is called: read out by screen readers, and shown by the buttons that have a label.
    property string label
    property real pressedScale: 0.95
    property bool clickSound: true
    readonly property alias pressed: area.pressed
    readonly property alias hovered: area.containsMouse

    signal tapped

    function activate() {
        // Taken first, because the action may close the screen and this control with it.
        const sound = clickSound ? ClickSound : null;
        tapped();
        sound?.play();
    }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: activate()

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.activate()
    }

    Item {
        id: face

        anchors.fill: parent
        scale: area.containsPress ? root.pressedScale : 1

        Behavior on scale {
            NumberAnimation { duration: 90; easing: Curves.easeOut }
        }
    }
}
