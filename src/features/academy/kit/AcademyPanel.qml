import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

// A dark tile in a gold hairline, whose children are the rows of a column.
Rectangle {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: 14

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding
    radius: 12
    color: AppColors.shadowSoft(0.16)
    border.color: AcademyColors.gold(0.38)

    ColumnLayout {
        id: column

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: 10
    }
}
