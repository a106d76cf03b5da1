import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Qt.alpha(AppColors.apricot, 0.25)
}
