import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

RowLayout {
    property alias icon: line.icon
    property alias text: line.text

    spacing: 8

    Rectangle {
        implicitWidth: 3.5
        implicitHeight: 16
        radius: 2
        color: AppColors.honey
    }

    IconLine {
        id: line

        size: 14.5
    }
}
