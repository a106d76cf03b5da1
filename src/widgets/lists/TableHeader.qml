import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// The band over a table. Its children are TableHeadings.
Rectangle {
    default property alias headings: row.data

    Layout.fillWidth: true
    implicitHeight: 28
    color: AppColors.shadowSoft(0.18)

    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        spacing: 0
    }
}
