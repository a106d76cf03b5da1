import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

Rectangle {
    Layout.fillWidth: true
    Layout.topMargin: 6
    Layout.bottomMargin: 6
    implicitHeight: 1
    color: Qt.alpha(AppColors.amber, 0.22)
}
