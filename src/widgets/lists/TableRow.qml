import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A row of a table, as the delegate of a list. Its children are TableCells.
HoverableListRow {
    default property alias cells: row.data
    required property int index

    width: ListView.view?.width ?? 0
    implicitHeight: 60
    divider: index < (ListView.view?.count ?? 0) - 1

    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        spacing: 0
    }
}
