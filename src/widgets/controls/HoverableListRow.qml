import QtQuick
import Hokm.Widgets

// A list row whose edges darken under the pointer.
Item {
    id: root

    default property alias content: body.data
    property string label
    property bool divider: false

    signal tapped

    Accessible.role: Accessible.ListItem
    Accessible.name: label
    Accessible.onPressAction: tapped()

    MouseArea {
        id: area

        anchors.fill: body
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }

    Item {
        id: body

        anchors { fill: parent; bottomMargin: root.divider ? 1 : 0 }
    }

    Surface {
        readonly property color shade: AppColors.shadowSoft(area.containsPress ? 0.22 : 0.14)
        readonly property var colors: [shade, "transparent", "transparent", shade]

        function edges(length: real): var {
            const depth = Math.min(0.49, 14 / Math.max(1, length));
            return [0, depth, 1 - depth, 1];
        }

        anchors.fill: body
        visible: opacity > 0
        opacity: area.containsMouse ? 1 : 0
        fill: [Paint.vertical(colors, edges(height)), Paint.horizontal(colors, edges(width))]

        Behavior on opacity {
            NumberAnimation { duration: 120 }
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        visible: root.divider
        color: AppColors.dividerBrown
    }
}
