import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// The dark brown card of the gift drawer and the chat pickers. Its children are the rows of a column.
UnionPanelContainer {
    default property alias rows: column.data

    implicitHeight: column.implicitHeight + 32
    colors: [AppColors.walnut, AppColors.pickerFoot]
    content: ColumnLayout {
        id: column

        anchors { fill: parent; margins: 14; bottomMargin: 12 }
        spacing: 10
    }
}
