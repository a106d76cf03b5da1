import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// One column of a table's row, in a RowLayout without spacing. Its children fill what the padding leaves.
Item {
    id: root

    default property alias content: body.data
    // Its part of the row's width, relative to the other cells.
    property real share: 3
    // The line before it.
    property bool divider: true

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: share

    Rectangle {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 1
        height: Math.max(16, root.height - 14)
        visible: root.divider
        color: Qt.alpha(AppColors.amber, 0.4)
    }
    Item {
        id: body

        anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
    }
}
