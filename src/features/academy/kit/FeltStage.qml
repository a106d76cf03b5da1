import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

// A patch of green felt, whose children are the rows of a column.
Surface {
    default property alias content: column.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 32
    radius: 14
    fill: Paint.radial(Qt.point(0.5, 0.5), 1, [AppColors.feltCentre, AppColors.feltEdge])
    stroke: AcademyColors.gold(0.35)

    ColumnLayout {
        id: column

        x: 12
        y: 16
        width: parent.width - 24
        spacing: 10
    }
}
