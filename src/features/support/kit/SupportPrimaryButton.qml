import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

AppButton {
    Layout.alignment: Qt.AlignHCenter
    Layout.maximumWidth: 420
    implicitHeight: 42
    radius: 12
    fontSize: 12
}
